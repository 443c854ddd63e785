#!/usr/bin/env bash
# Runs the fuzzers of the readers, one after another, each for SECONDS.
#   tests/fuzz/run.sh SECONDS [NAME...]    NAME: lines strtoint bmp jpeg level
# Every fuzzer first runs each input of its corpus: our assets, the seeds in
# tests/fuzz/seeds/NAME and what earlier runs kept in fuzz/NAME/corpus of the
# build tree (new finds go there, never into the seeds). It fails on any
# crash, on any input taking over 5 s and on any needing over 512 MB; the
# input is saved in fuzz/NAME/ of the build tree and the end of the log shown.
# The build is build-asan (as ./velmora.sh test makes it) unless
# VM_FUZZ_BUILD names another folder configured with -DVM_FUZZ=ON.
set -uo pipefail

usage() {
  echo "usage: $0 SECONDS [lines|strtoint|bmp|jpeg|level ...]" >&2
  exit 2
}
[[ ${1:-} =~ ^[0-9]+$ ]] || usage
SECONDS_EACH=$1
shift
NAMES=("$@")
[ ${#NAMES[@]} -gt 0 ] || NAMES=(lines strtoint bmp jpeg level)

HERE=$(cd "$(dirname "$0")" && pwd)
SRC=$(cd "$HERE/../.." && pwd)
BUILD=$(cd "${VM_FUZZ_BUILD:-$SRC/build-asan}" 2>/dev/null && pwd) || {
  echo "No build folder ${VM_FUZZ_BUILD:-$SRC/build-asan}: run ./velmora.sh test first." >&2
  exit 2
}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy VM_FUZZ_SEEDS=$HERE/seeds
# Leaks are looked for, except those of the system's libraries that
# tests/lsan.supp names; a smaller quarantine of freed memory keeps the
# 512 MB limit for what the readers take.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1:quarantine_size_mb=64"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$SRC/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
LIMITS=(-timeout=5 -rss_limit_mb=512)

# Our own files that the fuzzer of NAME starts from, besides its seeds.
asset_seeds() {
  case $1 in
    lines | level) ls "$SRC"/assets/levels/level*.dat ;;
    bmp) ls "$BUILD"/images/*.bmp "$BUILD"/levels/*.bmp ;;
    jpeg) ls "$BUILD"/levels/*.jpg ;;
  esac 2>/dev/null
}

# Inputs too big for a corpus (libFuzzer cuts corpus files at 1 MB), run
# whole on their own.
big_inputs() {
  local Work=$1
  case $2 in
    level)
      # A title of 16 MiB, then a complete level.
      local File=$Work/big/long-title.dat
      if [ ! -s "$File" ]; then
        mkdir -p "$Work/big"
        {
          head -c 16777216 /dev/zero | tr '\0' 'T'
          printf '\r\ndefback.jpg\r\n20\r\n'
          for _ in $(seq 30); do printf 'NNNNNNNNNNNNNNN\r\n'; done
        } >"$File"
      fi
      echo "$File"
      ;;
  esac
}

# Why a log ends in failure, in one line.
failure_reason() {
  grep -a -m1 -E 'ERROR: libFuzzer|ERROR: AddressSanitizer|runtime error:|Property broken|uncaught exception|==ERROR' "$1" ||
    echo "exit status $2"
}

declare -A RESULT EXECS RATE RSS
FAILED=0
for Name in "${NAMES[@]}"; do
  Bin=$BUILD/fuzz_$Name
  if [ ! -x "$Bin" ]; then
    echo "No $Bin: configure $BUILD with -DVM_FUZZ=ON and build it." >&2
    RESULT[$Name]="not built"
    FAILED=1
    continue
  fi
  Work=$BUILD/fuzz/$Name
  mkdir -p "$Work/corpus" "$Work/assets"
  mapfile -t Assets < <(asset_seeds "$Name")
  [ ${#Assets[@]} -eq 0 ] || cp -u "${Assets[@]}" "$Work/assets/"
  Dict=()
  [ -f "$HERE/$Name.dict" ] && Dict=(-dict="$HERE/$Name.dict")
  Log=$Work/log.txt
  : >"$Log"
  echo "== fuzz_$Name: $SECONDS_EACH s"

  Status=0
  mapfile -t Big < <(big_inputs "$Work" "$Name")
  if [ ${#Big[@]} -gt 0 ]; then
    "$Bin" "${LIMITS[@]}" "${Big[@]}" >>"$Log" 2>&1 || Status=$?
  fi
  if [ $Status -eq 0 ]; then
    "$Bin" "${LIMITS[@]}" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
      -artifact_prefix="$Work/" "${Dict[@]}" \
      "$Work/corpus" "$Work/assets" "$HERE/seeds/$Name" >>"$Log" 2>&1 || Status=$?
  fi

  EXECS[$Name]=$(grep -aoP 'stat::number_of_executed_units:\s+\K\d+' "$Log" | tail -1)
  RATE[$Name]=$(grep -aoP 'stat::average_exec_per_sec:\s+\K\d+' "$Log" | tail -1)
  RSS[$Name]=$(grep -aoP 'stat::peak_rss_mb:\s+\K\d+' "$Log" | tail -1)
  if [ $Status -eq 0 ]; then
    RESULT[$Name]=passed
  else
    RESULT[$Name]="FAILED: $(failure_reason "$Log" $Status)"
    FAILED=1
    echo "-- end of $Log:"
    tail -n 60 "$Log"
  fi
done

echo "== Executions per fuzzer ($SECONDS_EACH s each)"
printf '%-10s %12s %8s %8s %8s  %s\n' fuzzer executions "exec/s" "rss MB" corpus result
for Name in "${NAMES[@]}"; do
  Corpus=$(find "$BUILD/fuzz/$Name/corpus" -type f 2>/dev/null | wc -l)
  printf '%-10s %12s %8s %8s %8s  %s\n' "$Name" "${EXECS[$Name]:--}" "${RATE[$Name]:--}" \
    "${RSS[$Name]:--}" "$Corpus" "${RESULT[$Name]}"
done
exit $FAILED
