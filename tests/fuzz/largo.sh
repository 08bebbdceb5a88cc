#!/usr/bin/env bash
# The long fuzzing run of the three readers, recorded in docs/fuzzing.md.
#   tests/fuzz/largo.sh [RUNS] [READER...]    (default: 10000000 runs of proyecto, tga and int)
# Builds the targets in build/ first (as ./build.sh test does), keeps each reader's corpus in
# build/tests/fuzz/largo_<reader> between runs, and appends one line per reader to the table
# of docs/fuzzing.md: executions, time, peak memory, slowest input and what was found.
set -euo pipefail
cd "$(dirname "$0")/../.."
RAIZ=$PWD
RUNS=${1:-10000000}
shift || true
LECTORES=("$@")
[ ${#LECTORES[@]} -eq 0 ] && LECTORES=(proyecto tga int)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
FUZZ=$RAIZ/build/tests/fuzz

semillas() {
  case "$1" in
    proyecto) echo "$RAIZ/tests/data/proyectos" ;;
    tga) echo "$RAIZ/tests/data/semillas_tga $RAIZ/build/simbolos $RAIZ/build/colores $RAIZ/build/instancias" ;;
    int) echo "$RAIZ/tests/data/semillas_int $RAIZ/build/instancias" ;;
  esac
}

for lector in "${LECTORES[@]}"; do
  corpus=$FUZZ/largo_$lector
  artefactos=$FUZZ/hallazgos_$lector
  mkdir -p "$corpus" "$artefactos"
  registro=$FUZZ/largo_$lector.log
  semilla=$(date +%s)
  inicio=$(date +%s)
  # libFuzzer's -timeout is wall-clock time: on a busy machine, under nice, a 40 ms input has
  # waited over ten seconds for a processor. The time that counts is the slowest input's
  # processor time, which the target itself measures and prints; the timeout only catches a
  # hang. AddressSanitizer's hold of freed blocks (256 MB by default) would count against the
  # memory cap, which is about what the reader keeps: it is kept small, as in the short runs.
  # Its store of allocation stacks would count too: Qt is built without frame pointers, so
  # the fast unwinder reads past the second frame of an allocation made inside Qt into
  # whatever the stack holds, nearly every such stack is new, and the store grew by 35 MB
  # every 150,000 runs until a run stopped at the cap. Two frames are what it reads right
  # there; a finding's full stacks come from running the target again on the saved input.
  # shellcheck disable=SC2046
  if ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=2:${ASAN_OPTIONS:-}" \
    "$FUZZ/lector_${lector}_fuzz" -runs="$RUNS" -seed="$semilla" -max_len=8192 \
    -malloc_limit_mb=64 -rss_limit_mb=256 -timeout=120 -print_final_stats=1 \
    -artifact_prefix="$artefactos/" "$corpus" $(semillas "$lector") >"$registro" 2>&1; then
    hallado="nothing"
  elif [ $? -eq 72 ] && [ -z "$(ls "$artefactos")" ]; then
    # Stopped by hand (Ctrl+C, kill -INT): what ran is recorded all the same.
    hallado="nothing (run stopped by hand)"
  else
    hallado="**failure**, see $(ls "$artefactos" | head -1)"
  fi
  segundos=$(($(date +%s) - inicio))
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)
  memoria=$(sed -n 's/^stat::peak_rss_mb: *//p' "$registro" | tail -1)
  lenta=$(sed -n 's/^slowest input: *//p' "$registro" | tail -1)
  fila="| $(date -u +%Y-%m-%d) | $lector | ${ejecuciones:-?} | $segundos s | ${memoria:-?} MB | ${lenta:-?} | $semilla | $hallado |"
  echo "$fila"
  echo "$fila" >>docs/fuzzing.md
done
