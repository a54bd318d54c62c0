# Checks the manual page: its .TH line gives an ISO date (yyyy-mm-dd) and
# names the project's VERSION, and
# mandoc's linter, where mandoc was found, reports nothing.
#   cmake -D MANDOC=... -D PAGE=... -D VERSION=... [-D SKIP_REASON=...]
#         -P manual_page.cmake
file(STRINGS ${PAGE} title REGEX "^\\.TH ")
if(NOT title MATCHES "^\\.TH [^ ]+ 1 [0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] \"pointer_table_demo ${VERSION}\" ")
  message(FATAL_ERROR "${PAGE} does not give an ISO date and version ${VERSION}: ${title}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
# Where configure found no mandoc, it gave the reason, which names the
# package to install.
skip_or_run("${SKIP_REASON}")
execute_process(COMMAND ${MANDOC} -Tlint ${PAGE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "mandoc -Tlint ${PAGE} (status ${status}):\n${out}${err}")
endif()
