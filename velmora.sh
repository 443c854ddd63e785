#!/usr/bin/env bash
# Sets up, builds and runs Velmora on a Debian machine.
#   ./velmora.sh play   install what is missing, build, start the game
#   ./velmora.sh edit   install what is missing, build, start the level editor
#   ./velmora.sh install  install what is missing, build, and install the game
#                       and the editor for this user in ~/.local
#   ./velmora.sh deb    install what is missing and build the Debian package,
#                       build-deb/velmora_<version>_<arch>.deb
#   ./velmora.sh test   install what is missing, build twice (normal, and
#                       with AddressSanitizer and UndefinedBehaviorSanitizer,
#                       which also builds the fuzzers), check the formatting
#                       and run every test headless, the fuzzers for 30 s each,
#                       the sanitizer build's end-to-end runs once more inside
#                       a D-Bus session, as on a desktop;
#                       build the Debian package, check it with lintian, and
#                       (as root) install, run and purge it
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ clang clang-format pkgconf
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libsdl2-mixer-dev libjpeg-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-apps xclip openbox libx11-dev libxcb1-dev libxdamage-dev imagemagick
  desktop-file-utils appstream librsvg2-bin hicolor-icon-theme man-db
  dbus-daemon at-spi2-core)
# Names that differ between releases: of each group, the first the archive
# offers (none of the first group where clang brings its runtimes itself).
CHOICES=("libclang-rt-dev" "fonts-liberation2 fonts-liberation")
# What building and checking the Debian package needs besides.
DEB_PACKAGES=(dpkg-dev debhelper lintian file)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
offered() { [ -n "$(apt-cache show --no-all-versions "$1" 2>/dev/null)" ]; }
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
can_install() { [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; }
deb_tools_ready() {
  local p
  for p in "${DEB_PACKAGES[@]}"; do installed "$p" || return 1; done
  dpkg-checkbuilddeps >/dev/null 2>&1
}

# install_missing [package...]: the base packages, those given, and one of
# each choice.
install_missing() {
  local missing=() open=() p group choice
  for p in "${PACKAGES[@]}" "$@"; do installed "$p" || missing+=("$p"); done
  for group in "${CHOICES[@]}"; do
    choice=
    for p in $group; do installed "$p" && choice=$p && break; done
    [ -n "$choice" ] || open+=("$group")
  done
  [ ${#missing[@]} -eq 0 ] && [ ${#open[@]} -eq 0 ] && return 0
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get -o DPkg::Lock::Timeout=300 update -q
  for group in "${open[@]}"; do
    for p in $group; do offered "$p" && missing+=("$p") && break; done
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build <folder> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$(nproc)"
}

# Builds the Debian package with Debian's tools, from a copy of the tree in
# build-deb/ where the packages land too; sets DEB_CHANGES and DEB.
build_deb() {
  local version src
  dpkg-checkbuilddeps 2>/dev/null || as_root apt-get -o DPkg::Lock::Timeout=300 build-dep -y -q ./
  version=$(dpkg-parsechangelog -S Version)
  src=build-deb/velmora-$version
  rm -rf "$src" build-deb/*.deb build-deb/*.buildinfo build-deb/*.changes
  mkdir -p "$src"
  tar -cf - --exclude=./.git --exclude='./build*' --exclude='./obj-*' . | tar -xf - -C "$src"
  echo "Building the package in $src (log: build-deb/build.log)"
  if ! (cd "$src" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >build-deb/build.log 2>&1; then
    tail -n 30 build-deb/build.log
    return 1
  fi
  DEB_CHANGES=build-deb/velmora_${version}_$(dpkg --print-architecture).changes
  DEB=build-deb/velmora_${version}_$(dpkg --print-architecture).deb
  echo "Built $DEB"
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
  deb)
    install_missing "${DEB_PACKAGES[@]}"
    build_deb
    ;;
  test)
    install_missing
    echo "== Formatting"
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
    echo "== Normal build"
    build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=ON -DVM_BENCHMARKS=ON
    (cd build-test && ctest --output-on-failure -j 2)
    echo "== Debian package"
    if can_install || deb_tools_ready; then
      install_missing "${DEB_PACKAGES[@]}"
      build_deb
      lintian --fail-on error,warning "$DEB_CHANGES" 2>&1 | { grep -v "running with root privileges" || true; }
      echo "lintian: no error, no warning"
      bash tests/e2e/package.sh "$DEB" build-test/e2e build-test/vm_close_window
    else
      echo "SKIP: the Debian package is not built: its tools are missing and cannot be installed here (not root, no sudo)"
    fi
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DVM_WERROR=ON -DVM_SANITIZE=ON \
      -DVM_BENCHMARKS=OFF -DVM_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
    # Leaks are looked for; those of the system's libraries are suppressed
    # in tests/lsan.supp, each with its reason.
    export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    (cd build-asan && ctest --output-on-failure -j 2)
    # On a player's desktop the programs find a session bus with the
    # accessibility bus beside it, and the toolkit speaks to both (always,
    # for one who uses a screen reader): the end-to-end runs again so, in a
    # session of their own.
    echo "== End-to-end runs of the sanitizer build in a D-Bus session with the accessibility bus"
    (cd build-asan && dbus-run-session -- bash -c '
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ctest --output-on-failure -j 2 -L e2e')
    ;;
  *)
    echo "usage: $0 play|edit|install|deb|test" >&2
    exit 2
    ;;
esac
