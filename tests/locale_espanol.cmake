# Builds the Spanish locale (numbers with a decimal comma) into a folder of the build tree for
# the tests that run under it; the system's locales are left alone. The tests find it through
# LOCPATH.
# Run as: cmake -DLOCALEDEF=<localedef> -DDESTINO=<folder> -P locale_espanol.cmake
set(locale ${DESTINO}/es_ES.UTF-8)
if(EXISTS ${locale}/LC_NUMERIC)
  return()
endif()
file(MAKE_DIRECTORY ${DESTINO})
# A name with a "/" is the folder to write, not a locale to install.
execute_process(COMMAND ${LOCALEDEF} -i es_ES -f UTF-8 ${locale}
                RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
# localedef ends with 1 when it only warned; what counts is the locale it wrote.
if(NOT EXISTS ${locale}/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not build es_ES.UTF-8 (${resultado}):\n${salida}")
endif()
