# The Debian package: built by CPack from the built tree, with the files a desktop needs and
# the dependencies dpkg-shlibdeps reads from the program. When run as root (as CI is), it is
# also installed and removed again, and must leave nothing behind.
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

execute_process(COMMAND dpkg-deb -f ${paquetes} Package Depends OUTPUT_VARIABLE campos)
foreach(dep "Package: quarvel" libqt6widgets6 libqt6openglwidgets6 libglu1 libc6)
  string(FIND "${campos}" "${dep}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "The package's fields lack ${dep}:\n${campos}")
  endif()
endforeach()

# Installing and removing needs root; apt waits for a lock another install may hold.
execute_process(COMMAND id -u OUTPUT_VARIABLE usuario OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT usuario STREQUAL "0")
  message(STATUS "Not root: the package was built and checked, not installed")
  return()
endif()
# A copy the user installed is left alone.
execute_process(COMMAND dpkg-query -W -f=${Status} quarvel OUTPUT_VARIABLE estado ERROR_QUIET)
if(estado MATCHES "install ok installed")
  message(STATUS "Quarvel is installed on this machine already: not installed again")
  return()
endif()
set(apt apt-get -y -q -o DPkg::Lock::Timeout=300)
execute_process(COMMAND env DEBIAN_FRONTEND=noninteractive ${apt} install --no-install-recommends
                        ${paquetes}
                RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "Installing the package failed:\n${salida}")
endif()
execute_process(COMMAND /usr/bin/quarvel --version WORKING_DIRECTORY /
                RESULT_VARIABLE r OUTPUT_VARIABLE version)
execute_process(COMMAND /usr/bin/quarvel --help WORKING_DIRECTORY /
                OUTPUT_VARIABLE ayuda)
execute_process(COMMAND env DEBIAN_FRONTEND=noninteractive ${apt} purge quarvel
                RESULT_VARIABLE quitado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT r EQUAL 0 OR NOT version MATCHES "Quarvel 1")
  message(FATAL_ERROR "The installed program did not answer --version: ${r} ${version}")
endif()
string(FIND "${ayuda}" "/usr/share/quarvel/manual/manual.html" donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "The installed program does not find /usr/share/quarvel:\n${ayuda}")
endif()
if(NOT quitado EQUAL 0)
  message(FATAL_ERROR "Removing the package failed:\n${salida}")
endif()
foreach(f /usr/bin/quarvel /usr/share/quarvel /usr/share/applications/es.quarvel.Quarvel.desktop)
  if(EXISTS ${f})
    message(FATAL_ERROR "${f} is left after removing the package")
  endif()
endforeach()
message(STATUS "Package built, installed and removed cleanly")
