# One short, reproducible fuzzing run: a fresh corpus from the seed folders (SEMILLAS, joined
# with "|"), fixed random seed and run count, caps on any single allocation, on the process's
# memory and on the time of one input.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
string(REPLACE "|" ";" carpetas "${SEMILLAS}")
# AddressSanitizer holds freed blocks back (256 MB by default) to catch late uses; that hold
# would count against the process's memory cap, which is about what the reader keeps.
set(ENV{ASAN_OPTIONS} "quarantine_size_mb=16:$ENV{ASAN_OPTIONS}")
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=${MAX_LEN} -malloc_limit_mb=64
          -rss_limit_mb=256 -timeout=10 -print_final_stats=1 -artifact_prefix=${ARTEFACTOS}/
          ${CORPUS} ${carpetas}
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${LECTOR} failed under fuzzing (${resultado}); see ${ARTEFACTOS}")
endif()
