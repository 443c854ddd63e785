#!/usr/bin/env bash
# Sets up, builds and runs Velmora on a Debian machine.
#   ./velmora.sh play   install what is missing, build, start the game
#   ./velmora.sh edit   install what is missing, build, start the level editor
#   ./velmora.sh install  install what is missing, build, and install the game
#                       and the editor for this user in ~/.local
#   ./velmora.sh test   install what is missing, build twice (normal, and
#                       with AddressSanitizer and UndefinedBehaviorSanitizer,
#                       which also builds the fuzzers), check the formatting
#                       and run every test headless, the fuzzers for 30 s each
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config
  qt6-base-dev libsdl2-mixer-dev libjpeg62-turbo-dev
  fonts-liberation2 fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils libx11-dev libxcb1-dev libxdamage-dev imagemagick sox
  desktop-file-utils appstream librsvg2-bin hicolor-icon-theme)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -q
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build <folder> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
  play)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_TESTS=OFF -DVM_BENCHMARKS=OFF
    exec ./build/Velmora
    ;;
  edit)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_TESTS=OFF -DVM_BENCHMARKS=OFF
    exec ./build/vmLevEdit
    ;;
  install)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_TESTS=OFF -DVM_BENCHMARKS=OFF
    cmake --install build --prefix "$HOME/.local"
    ;;
  test)
    install_missing
    echo "== Formatting"
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
    echo "== Normal build"
    build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=ON -DVM_BENCHMARKS=ON
    (cd build-test && ctest --output-on-failure -j 2)
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DVM_WERROR=ON -DVM_SANITIZE=ON \
      -DVM_BENCHMARKS=OFF -DVM_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
    (cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j 2)
    ;;
  *)
    echo "usage: $0 play|edit|install|test" >&2
    exit 2
    ;;
esac
