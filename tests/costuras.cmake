# Guards the seams of the code. Every include points down the layers of capas.cmake (a file
# includes headers of its own folder and of the folders below it); the model's folders include
# no OpenGL or widget header; and nothing anywhere reaches the document or the window through a
# global.
# Run as: cmake -DRAIZ=<source dir> -P costuras.cmake
cmake_minimum_required(VERSION 3.22)
include(${RAIZ}/capas.cmake)
set(faltas "")

# The place of each folder in the order.
set(nivel 0)
foreach(capa IN LISTS QUARVEL_CAPAS)
  set(nivel_${capa} ${nivel})
  math(EXPR nivel "${nivel} + 1")
endforeach()

# Includes that still point up, each to be cut; the list only shrinks.
set(pendientes
  "wardrobe/[a-z_]+\\.cpp: .*document/pagina\\.h"
  "doors/[a-z_]+\\.cpp: .*document/pagina\\.h")

set(todo "")
foreach(capa IN LISTS QUARVEL_CAPAS)
  file(GLOB_RECURSE fuentes ${RAIZ}/${capa}/*.cpp ${RAIZ}/${capa}/*.h)
  foreach(f IN LISTS fuentes)
    list(APPEND todo ${f})
    file(STRINGS ${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(l IN LISTS lineas)
      if(NOT l MATCHES "\"([a-z_]+)/[^\"]+\"")
        continue()
      endif()
      set(destino ${CMAKE_MATCH_1})
      if(DEFINED nivel_${destino} AND nivel_${destino} GREATER nivel_${capa})
        file(RELATIVE_PATH r ${RAIZ} ${f})
        set(pendiente FALSE)
        foreach(p IN LISTS pendientes)
          if("${r}: ${l}" MATCHES "^${p}")
            set(pendiente TRUE)
          endif()
        endforeach()
        if(NOT pendiente)
          string(APPEND faltas "${r}: ${l} (${capa} is below ${destino})\n")
        endif()
      endif()
    endforeach()
  endforeach()
  if(capa IN_LIST QUARVEL_CAPAS_MODELO)
    foreach(f IN LISTS fuentes)
      file(STRINGS ${f} lineas REGEX "^[ \t]*#[ \t]*include")
      foreach(l IN LISTS lineas)
        if(l MATCHES "[<\"](GL/|EGL/|Q[A-Z][A-Za-z]*Widget|QOpenGL|QtWidgets|QtOpenGL|QtGui)")
          string(APPEND faltas "${f}: ${l} (the model draws nothing)\n")
        endif()
      endforeach()
    endforeach()
  endif()
endforeach()

# A folder of source that is in no layer would escape the check.
file(GLOB carpetas LIST_DIRECTORIES true RELATIVE ${RAIZ} ${RAIZ}/*)
foreach(c IN LISTS carpetas)
  if(IS_DIRECTORY ${RAIZ}/${c} AND NOT c MATCHES "^(\\.|build|tests|tools|bench|desktop|docs)")
    if(NOT c IN_LIST QUARVEL_CAPAS)
      file(GLOB_RECURSE fuentes ${RAIZ}/${c}/*.cpp ${RAIZ}/${c}/*.h)
      if(fuentes)
        string(APPEND faltas "${c}/: a folder of code in no layer of capas.cmake\n")
      endif()
    endif()
  endif()
endforeach()

foreach(f IN LISTS todo)
  file(STRINGS ${f} globales REGEX "extern[ \t]+(Pagina|Host|ViewHost|TablasTexturas|std::vector<InstanciaOBJ>)|[^:a-zA-Z_](host|setHost)\\(\\)")
  foreach(l IN LISTS globales)
    string(APPEND faltas "${f}: ${l}\n")
  endforeach()
endforeach()

if(faltas)
  message(FATAL_ERROR "Seams crossed:\n${faltas}")
endif()
