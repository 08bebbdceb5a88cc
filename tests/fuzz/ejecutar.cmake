# One short, reproducible fuzzing run: a fresh corpus from the seeds, fixed random seed and
# run count, a cap on any single allocation and on the time of one input.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=8192 -malloc_limit_mb=64 -timeout=10
          -print_final_stats=1 -artifact_prefix=${ARTEFACTOS}/ ${CORPUS} ${SEMILLAS}
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "the project reader failed under fuzzing (${resultado}); see ${ARTEFACTOS}")
endif()
