# Reads which libraries an object compiled in MSVC mode asks the linker for
# (its /DEFAULTLIB directives, with llvm-readobj) and requires the static C
# runtime, as MSVC_RUNTIME_LIBRARY "MultiThreaded" gives it (/MT): libcmt,
# or libcmtd in a Debug build, and neither the other of the two nor the DLL
# runtime's msvcrt or msvcrtd. The configuration is that of the build whose
# cache BUILD_CACHE is.
#   cmake -D READOBJ=<llvm-readobj> -D OBJECT=... -D BUILD_CACHE=... -P static_runtime.cmake
foreach(file IN ITEMS OBJECT BUILD_CACHE)
  if(NOT EXISTS "${${file}}")
    message(FATAL_ERROR "no ${file} at '${${file}}': has the build been built?")
  endif()
endforeach()
get_filename_component(cache_dir "${BUILD_CACHE}" DIRECTORY)
load_cache("${cache_dir}" READ_WITH_PREFIX build_ CMAKE_BUILD_TYPE)
set(wanted libcmt)
set(unwanted libcmtd msvcrt msvcrtd)
if(build_CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(wanted libcmtd)
  set(unwanted libcmt msvcrt msvcrtd)
endif()
execute_process(COMMAND ${READOBJ} --coff-directives ${OBJECT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "Directive\\(s\\):")
  message(FATAL_ERROR "${READOBJ} could not read the directives of ${OBJECT}:\n${out}${err}")
endif()
# Each library as the linker takes it: /DEFAULTLIB:name, name.lib or
# "name", in any case.
string(TOLOWER "${out}" directives)
string(REGEX MATCHALL "[/-]defaultlib:\"?[^\" \t\r\n]+" libraries "${directives}")
list(TRANSFORM libraries REPLACE "^[/-]defaultlib:\"?([^\"]*)$" "\\1")
list(TRANSFORM libraries REPLACE "\\.lib$" "")
list(FIND libraries ${wanted} at)
if(at EQUAL -1)
  message(FATAL_ERROR "${OBJECT} does not ask for the static C runtime "
    "(${wanted}.lib), but for: ${libraries}\n${out}")
endif()
foreach(library IN LISTS unwanted)
  list(FIND libraries ${library} at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${OBJECT} asks for ${library}.lib, beside or in place of "
      "${wanted}.lib:\n${out}")
  endif()
endforeach()
list(JOIN libraries ", " libraries)
message(STATUS "${OBJECT} asks for ${wanted}.lib and no other C runtime: ${libraries}")
