# One short, reproducible fuzzing run: a fresh corpus from the seed folders (SEMILLAS, joined
# with "|"), fixed random seed and run count, caps on any single allocation, on the process's
# memory and on the time of one input.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
string(REPLACE "|" ";" carpetas "${SEMILLAS}")
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=${MAX_LEN} -malloc_limit_mb=64
          -rss_limit_mb=256 -timeout=10 -print_final_stats=1 -artifact_prefix=${ARTEFACTOS}/
          ${CORPUS} ${carpetas}
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${LECTOR} failed under fuzzing (${resultado}); see ${ARTEFACTOS}")
endif()
