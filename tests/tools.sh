#!/usr/bin/env bash
# Every tool the end-to-end runs and the benchmarks check for (need_tools,
# command -v, a "for tool in" list) comes from a package that velmora.sh
# installs: one it names, or one that those, the essential packages or apt
# depend on. tests/e2e/package.sh runs after velmora.sh has installed the
# packaging tools too, so its tools may come from those as well. A tool
# that is missing here is looked up in a table of where ours come from.
# Usage: tests/tools.sh <source folder>
set -uo pipefail
SRC=${1:-$(dirname "$0")/..}
cd "$SRC" || exit 2

fail() {
  echo "FAIL [tools]: $*" >&2
  exit 1
}

# The package of each tool, for a machine that lacks the tool.
declare -A TABLE=(
  [Xvfb]=xvfb [xdotool]=xdotool [xclip]=xclip [openbox]=openbox
  [xwininfo]=x11-utils [xprop]=x11-utils [xev]=x11-utils [xmessage]=x11-utils
  [xlogo]=x11-apps [xwd]=x11-apps
  [import]=imagemagick-6.q16 [convert]=imagemagick-6.q16 [compare]=imagemagick-6.q16
  [identify]=imagemagick-6.q16
  [cmake]=cmake [desktop-file-validate]=desktop-file-utils [appstreamcli]=appstream
  [rsvg-convert]=librsvg2-bin [awk]=mawk [ps]=procps [man]=man-db [file]=file [apt-get]=apt
)

# The package that holds a tool: the file it is, or the name it is called
# by (alternatives; /bin and /usr/bin are one folder on merged systems).
package_of() {
  local path real p candidate
  path=$(command -v "$1") || return 1
  real=$(readlink -f "$path")
  for candidate in "$real" "$path" "${real#/usr}" "${path#/usr}" "/usr$path"; do
    p=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1) || continue
    [ -n "$p" ] && echo "${p%%:*}" && return 0
  done
  return 1
}

# The lists velmora.sh names.
eval "$(awk '/^(PACKAGES|CHOICES|DEB_PACKAGES)=\(/ { on = 1 } on { print } on && /\)/ { on = 0 }' velmora.sh)"
[ ${#PACKAGES[@]} -gt 0 ] && [ ${#DEB_PACKAGES[@]} -gt 0 ] || fail "velmora.sh names no PACKAGES or DEB_PACKAGES"
read -ra CHOSEN <<<"${CHOICES[*]}"

# What a set of packages brings along: each package apt would install with
# them (every alternative of a dependency counts).
closure() {
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" 2>/dev/null | grep -v '^[[:space:]<]' | sort -u
}
mapfile -t ESSENTIAL < <(dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }')
BASE=$(closure "${ESSENTIAL[@]}" apt "${PACKAGES[@]}" "${CHOSEN[@]}")
WITH_DEB=$(sort -u <(echo "$BASE") <(closure "${DEB_PACKAGES[@]}"))
grep -qx xvfb <<<"$BASE" || fail "apt-cache knows no xvfb: run apt-get update"

# "<file> <tool>" for each tool a script checks for.
checked_tools() {
  local f
  for f in tests/e2e/*.sh bench/*.sh; do
    sed -nE -e 's/^[[:space:]]*need_tools[[:space:]]+([^|;&#]*).*/\1/p' \
      -e 's/.*for tool in ([^;]*);.*/\1/p' \
      -e 's/.*command -v ([A-Za-z0-9_.+-]+).*/\1/p' "$f" |
      tr -s ' \t' '\n\n' | grep . | sed "s|^|$f |"
  done
}

bad=0 checked=0
while read -r file tool; do
  pkg=$(package_of "$tool") || pkg=${TABLE[$tool]:-}
  if [ -z "$pkg" ]; then
    echo "$file runs $tool, which is not installed here and whose package the table does not know" >&2
    bad=1
    continue
  fi
  have=$BASE
  [ "$(basename "$file")" = package.sh ] && have=$WITH_DEB
  if ! grep -qx -- "$pkg" <<<"$have"; then
    echo "$file runs $tool, from the package $pkg, which velmora.sh does not install" >&2
    bad=1
  fi
  checked=$((checked + 1))
done < <(checked_tools | sort -u)
[ $checked -gt 0 ] || fail "no tool checks found in tests/e2e and bench"
[ $bad -eq 0 ] || fail "velmora.sh misses the packages above"
echo "the $checked tools checked for in tests/e2e and bench come from packages velmora.sh installs"
