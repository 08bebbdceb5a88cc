# The installed tree, staged with DESTDIR under /usr: every file a desktop needs is where it
# looks for it, and the installed program, run from another folder, finds its own data.
#   -DBUILD_DIR=... -DWORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
set(raiz ${WORK_DIR}/raiz)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${raiz}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE r OUTPUT_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${r}")
endif()

set(usr ${raiz}/usr)
set(esperados
  bin/quarvel
  share/applications/es.quarvel.Quarvel.desktop
  share/metainfo/es.quarvel.Quarvel.metainfo.xml
  share/mime/packages/quarvel.xml
  share/man/man1/quarvel.1
  share/icons/hicolor/scalable/apps/quarvel.svg
  share/quarvel/manual/manual.html
  share/quarvel/manual/ventana-principal.png
  share/quarvel/instancias/centralBarraL.int
  share/quarvel/texturas
  share/quarvel/simbolos
  share/quarvel/colores)
foreach(lado 16 22 24 32 48 64 128 256)
  list(APPEND esperados share/icons/hicolor/${lado}x${lado}/apps/quarvel.png)
endforeach()
set(faltan "")
foreach(f IN LISTS esperados)
  if(NOT EXISTS ${usr}/${f})
    list(APPEND faltan ${f})
  endif()
endforeach()
if(faltan)
  message(FATAL_ERROR "Missing from the installed tree: ${faltan}")
endif()
# The manual's page names no picture that was left behind.
file(STRINGS ${usr}/share/quarvel/manual/manual.html imagenes REGEX "<img src=")
foreach(linea IN LISTS imagenes)
  string(REGEX MATCH "src=\"([^\"]+)\"" _ "${linea}")
  if(NOT EXISTS ${usr}/share/quarvel/manual/${CMAKE_MATCH_1})
    message(FATAL_ERROR "The manual shows ${CMAKE_MATCH_1}, which is not installed")
  endif()
endforeach()

# Run from elsewhere, the staged program points at the manual in its own tree.
file(MAKE_DIRECTORY ${WORK_DIR}/otra)
execute_process(
  COMMAND ${usr}/bin/quarvel --help
  WORKING_DIRECTORY ${WORK_DIR}/otra
  RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "quarvel --help ended with ${r}: ${errores}")
endif()
string(FIND "${salida}" "${usr}/share/quarvel/manual/manual.html" donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "The installed program does not find its own data:\n${salida}")
endif()
message(STATUS "Installed tree complete; the program finds ${usr}/share/quarvel")
