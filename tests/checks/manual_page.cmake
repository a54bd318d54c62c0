# Checks the manual page with mandoc's linter, which must report nothing.
#   cmake -D MANDOC=... -D PAGE=... -P manual_page.cmake
if(NOT MANDOC)
  message("Skipped: mandoc was not found when the build was configured")
  return()
endif()
execute_process(COMMAND ${MANDOC} -Tlint ${PAGE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "mandoc -Tlint ${PAGE} (status ${status}):\n${out}${err}")
endif()
