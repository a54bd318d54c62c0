# Builds the warning canary (tests/canaries/warning.cpp, an unused
# variable), which must fail where warnings are errors, as under CI, and
# build where they are not: a setting that is unwired shows here.
#   cmake -D BINARY_DIR=... -D CONFIG=... -D TARGET=... -D ERRORS=ON|OFF -P warning_canary.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET} --config ${CONFIG}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(ERRORS AND status EQUAL 0)
  message(FATAL_ERROR "${TARGET} built, deliberate warning and all, although "
    "warnings are errors under CI: the setting is not wired up\n${out}")
elseif(NOT ERRORS AND NOT status EQUAL 0)
  message(FATAL_ERROR "${TARGET} did not build, although warnings are not "
    "errors outside CI:\n${out}")
endif()
