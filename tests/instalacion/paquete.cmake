# The Debian package: built by CPack from the built tree, with the files a desktop needs and
# the dependencies dpkg-shlibdeps reads from the program. It is unpacked into the work folder
# and its program run there: the machine's own packages (a Quarvel a user installed among
# them) are never touched.
#   -DBUILD_DIR=... -DWORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
  RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${salida}")
endif()
file(GLOB paquetes ${WORK_DIR}/quarvel_*.deb)
list(LENGTH paquetes n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "Expected one package, found: ${paquetes}")
endif()

execute_process(COMMAND dpkg-deb -c ${paquetes} OUTPUT_VARIABLE contenido RESULT_VARIABLE r)
foreach(f
    ./usr/bin/quarvel
    ./usr/share/applications/es.quarvel.Quarvel.desktop
    ./usr/share/metainfo/es.quarvel.Quarvel.metainfo.xml
    ./usr/share/mime/packages/quarvel.xml
    ./usr/share/icons/hicolor/48x48/apps/quarvel.png
    ./usr/share/icons/hicolor/scalable/apps/quarvel.svg
    ./usr/share/man/man1/quarvel.1
    ./usr/share/quarvel/manual/manual.html
    ./usr/share/quarvel/instancias/)
  string(FIND "${contenido}" " ${f}\n" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "${f} is not in the package:\n${contenido}")
  endif()
endforeach()
foreach(ajeno usr/local /build/ tests/ gtest)
  string(FIND "${contenido}" "${ajeno}" donde)
  if(NOT donde EQUAL -1)
    message(FATAL_ERROR "The package holds ${ajeno}:\n${contenido}")
  endif()
endforeach()

# Its control fields, and a dependency on each library the program and its drawing without a
# display need, every one a package this machine (where the program runs) has.
execute_process(COMMAND dpkg-deb -I ${paquetes} RESULT_VARIABLE r OUTPUT_VARIABLE info)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read the package's control part")
endif()
execute_process(COMMAND dpkg-deb -f ${paquetes} Package Version Architecture Section Maintainer
                        Description Depends
                OUTPUT_VARIABLE campos)
foreach(campo "Package: quarvel" "Version: 1" "Architecture: amd64" "Section: graphics"
              "Maintainer: Quarvel" "Description: quick design of built-in wardrobes")
  string(FIND "${campos}" "${campo}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "The package's fields lack ${campo}:\n${campos}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -f ${paquetes} Depends OUTPUT_VARIABLE depende
                OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(dep libqt6widgets6 libqt6openglwidgets6 libgl1 libglu1 libegl1 libc6)
  if(NOT depende MATCHES "(^|[,|] )${dep}( |,|$)")
    message(FATAL_ERROR "The package does not depend on ${dep}:\n${depende}")
  endif()
endforeach()
string(REPLACE ", " ";" dependencias "${depende}")
foreach(dep IN LISTS dependencias)
  # "libc6 (>= 2.34)" or "a | b": the first name is enough to know the package.
  string(REGEX MATCH "^[a-z0-9.+-]+" nombre "${dep}")
  execute_process(COMMAND dpkg-query -W "-f=\${Status}" ${nombre} OUTPUT_VARIABLE estado ERROR_QUIET)
  if(NOT estado MATCHES "install ok installed")
    message(FATAL_ERROR "The package depends on ${nombre}, which is no package here: ${dep}")
  endif()
endforeach()

# Unpacked into a folder, the program runs from there as from /usr: it finds its data in the
# package's own tree, and draws the printed set of a project with no display at all.
set(raiz ${WORK_DIR}/raiz)
execute_process(COMMAND dpkg-deb -x ${paquetes} ${raiz} RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not unpack the package")
endif()
set(programa ${raiz}/usr/bin/quarvel)
execute_process(COMMAND ${programa} --version WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE r OUTPUT_VARIABLE version)
if(NOT r EQUAL 0 OR NOT version MATCHES "Quarvel 1")
  message(FATAL_ERROR "The packaged program did not answer --version: ${r} ${version}")
endif()
execute_process(COMMAND ${programa} --help WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE ayuda)
string(FIND "${ayuda}" "${raiz}/usr/share/quarvel/manual/manual.html" donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "The packaged program does not find its own data:\n${ayuda}")
endif()
file(MAKE_DIRECTORY ${WORK_DIR}/runtime)
file(CHMOD ${WORK_DIR}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          XDG_RUNTIME_DIR=${WORK_DIR}/runtime
          ${programa} --pdf ${WORK_DIR}/rico.pdf ${PROYECTO}
  RESULT_VARIABLE r ERROR_VARIABLE errores)
execute_process(COMMAND pdfinfo ${WORK_DIR}/rico.pdf OUTPUT_VARIABLE info ERROR_QUIET)
if(NOT r EQUAL 0 OR NOT info MATCHES "Pages: +6\n")
  message(FATAL_ERROR "The packaged program did not print the project without a display: ${r} "
                      "${errores}\n${info}")
endif()
message(STATUS "Package built and checked, unpacked in ${raiz}; the system's packages untouched")
