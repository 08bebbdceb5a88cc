# Guards the seams of the code: the model's logic files include no OpenGL, widget or view
# header (drawing lives in *_draw.cpp, widgets in *_widget.cpp), and nothing anywhere reaches
# the document or the window through a global.
# Run as: cmake -DRAIZ=<source dir> -P costuras.cmake
file(GLOB_RECURSE logica
  ${RAIZ}/room/*.cpp ${RAIZ}/room/*.h ${RAIZ}/wardrobe/*.cpp ${RAIZ}/wardrobe/*.h
  ${RAIZ}/doors/*.cpp ${RAIZ}/doors/*.h ${RAIZ}/files/*.cpp ${RAIZ}/files/*.h
  ${RAIZ}/commands/*.cpp ${RAIZ}/commands/*.h ${RAIZ}/checks/*.cpp ${RAIZ}/checks/*.h)
list(FILTER logica EXCLUDE REGEX "_(draw|widget)\\.(cpp|h)$")
set(faltas "")
foreach(f IN LISTS logica)
  file(STRINGS ${f} lineas REGEX "^[ \t]*#[ \t]*include")
  foreach(l IN LISTS lineas)
    # The pass codes are plain constants the pick bookkeeping compares with.
    if(l MATCHES "[<\"](GL/|Q[A-Z][A-Za-z]*Widget|QOpenGL|QtWidgets|QtOpenGL|render/)"
       AND NOT l MATCHES "render/pases\\.h")
      string(APPEND faltas "${f}: ${l}\n")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE todo
  ${RAIZ}/app/*.cpp ${RAIZ}/app/*.h ${RAIZ}/interaction/*.cpp ${RAIZ}/interaction/*.h
  ${RAIZ}/dialogs/*.cpp ${RAIZ}/dialogs/*.h ${RAIZ}/render/*.cpp ${RAIZ}/render/*.h
  ${logica})
foreach(f IN LISTS todo)
  file(STRINGS ${f} globales REGEX "extern[ \t]+(Pagina|Host|ViewHost|TablasTexturas|std::vector<InstanciaOBJ>)|[^:a-zA-Z_](host|setHost)\\(\\)")
  foreach(l IN LISTS globales)
    string(APPEND faltas "${f}: ${l}\n")
  endforeach()
endforeach()

if(faltas)
  message(FATAL_ERROR "Seams crossed:\n${faltas}")
endif()
