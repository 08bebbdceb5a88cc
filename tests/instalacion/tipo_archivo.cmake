# The .qvp file type: the shared MIME database built from our definition alone knows it by
# its name and by its first line.
#   -DFUENTE=quarvel.xml -DWORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/mime/packages)
file(COPY ${FUENTE} DESTINATION ${WORK_DIR}/mime/packages)
execute_process(COMMAND update-mime-database ${WORK_DIR}/mime RESULT_VARIABLE r
                OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT r EQUAL 0 OR salida MATCHES "[Ww]arning|[Ee]rror")
  message(FATAL_ERROR "update-mime-database refused the definition:\n${salida}")
endif()
file(READ ${WORK_DIR}/mime/globs2 globos)
if(NOT globos MATCHES "application/x-quarvel:\\*\\.qvp")
  message(FATAL_ERROR "No *.qvp glob:\n${globos}")
endif()
# The magic file is binary: its readable strings are enough here.
file(STRINGS ${WORK_DIR}/mime/magic magia)
string(FIND "${magia}" "*** Datos del Cliente ***" donde)
string(FIND "${magia}" "application/x-quarvel" tipo)
if(donde EQUAL -1 OR tipo EQUAL -1)
  message(FATAL_ERROR "No magic match on the project's first line")
endif()
