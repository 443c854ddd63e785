#!/usr/bin/env bash
# The translations are complete: every .ts file of ours has a finished
# translation for each of its texts, and lupdate finds no text in the
# sources that a file lacks. Texts the sources no longer have (vanished or
# obsolete) are reported, not failed.
# Usage: translations/check.sh <lupdate> <source folder> <language>...
set -uo pipefail
LUPDATE=$1 SRC=$2
shift 2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
bad=0

# Each message of File whose translation is of the given type, as
# "<context>: <source>".
messages_of_type() {  # messages_of_type <file> <type regexp>
  awk -v want="$2" '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { src = $0; sub(/.*<source>/, "", src); sub(/<\/source>.*/, "", src) }
    /<translation/ {
      t = ""
      if (match($0, /type="[a-z]+"/)) t = substr($0, RSTART + 6, RLENGTH - 7)
      if (t ~ want) print context ": " src
    }' "$1"
}

for lang in "$@"; do
  ts=$SRC/translations/velmora_$lang.ts
  if [ ! -f "$ts" ]; then
    echo "FAIL: translations/velmora_$lang.ts is missing" >&2
    bad=1
    continue
  fi
  cp "$ts" "$TMP/"
  unfinished=$(messages_of_type "$ts" '^unfinished$')
  if [ -n "$unfinished" ]; then
    echo "FAIL: velmora_$lang.ts has unfinished translations:" >&2
    sed 's/^/  /' <<<"$unfinished" >&2
    bad=1
  fi
  # An empty finished translation is as good as none.
  if grep -q '<translation></translation>\|<translation/>' "$ts"; then
    echo "FAIL: velmora_$lang.ts has empty translations" >&2
    bad=1
  fi
done
[ $bad -eq 0 ] || exit 1

# What lupdate would add: new texts come in unfinished.
if ! out=$(bash "$SRC/translations/lupdate.sh" "$LUPDATE" "$SRC" "$TMP"/*.ts 2>&1); then
  echo "FAIL: lupdate: $out" >&2
  exit 1
fi
for lang in "$@"; do
  new=$(messages_of_type "$TMP/velmora_$lang.ts" '^unfinished$')
  if [ -n "$new" ]; then
    echo "FAIL: texts of the sources that velmora_$lang.ts lacks (run the vm_lupdate target):" >&2
    sed 's/^/  /' <<<"$new" >&2
    bad=1
  fi
  gone=$(messages_of_type "$TMP/velmora_$lang.ts" '^(vanished|obsolete)$')
  if [ -n "$gone" ]; then
    echo "note: velmora_$lang.ts keeps texts the sources no longer have:"
    sed 's/^/  /' <<<"$gone"
  fi
done
[ $bad -eq 0 ] && echo "translations complete: $*"
exit $bad
