# Compiles the tests' Windows branches (#ifdef _WIN32) under Clang's
# warnings, as errors: every C and C++ source of tests/ that the MinGW-w64
# build compiles, with that build's own command (compile_commands.json in
# BUILD_DIR: its flags, definitions and include directories), but by CLANG
# for x86_64-w64-mingw32, syntax only, with -Werror and the warnings that
# the program's settings ask of Clang alone. Clang's C++ library headers for
# MinGW-w64 are those of the build's g++, from its own search list. First
# the same recipe must reject the warning canary (canaries/warning.cpp),
# naming its parameter, so that a recipe without the warnings cannot pass.
#   cmake -D CLANG=<clang> -D BUILD_DIR=<the build> -D SOURCE_DIR=... [-D SKIP_REASON=...]
#         -P windows_branches.cmake
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}")
set(target --target=x86_64-w64-mingw32)
set(clang_only -Wmissing-prototypes -Wmissing-variable-declarations)
file(READ "${BUILD_DIR}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

# clang_command(<variable> <index> [<source>]): entry <index>'s command,
# for Clang, with <source> in place of its file where given.
function(clang_command variable index)
  string(JSON command GET "${commands}" ${index} command)
  string(JSON file GET "${commands}" ${index} file)
  # CMake 3.25 writes a $ of a MinGW-w64 build's command, escaped for the
  # shell as \$, with a second $ after it, as for Ninja: read as the shell
  # would have run it.
  string(REPLACE "\\$$" "\\$" command "${command}")
  separate_arguments(arguments UNIX_COMMAND "${command}")
  list(POP_FRONT arguments compiler)
  set(language c)
  set(clang "${CLANG}")
  set(library_headers "")
  if(NOT file MATCHES "\\.c$")
    set(language c++)
    string(REGEX REPLACE "clang$" "clang++" clang "${CLANG}")
    execute_process(COMMAND ${compiler} -xc++ -E -v -
      INPUT_FILE /dev/null OUTPUT_QUIET ERROR_VARIABLE search RESULT_VARIABLE status)
    string(REGEX MATCHALL "\n [^\n]*/include/c\\+\\+[^\n]*" directories "${search}")
    if(NOT status EQUAL 0 OR NOT directories)
      message(FATAL_ERROR "${compiler} gave no C++ library headers:\n${search}")
    endif()
    list(TRANSFORM directories STRIP)
    list(TRANSFORM directories PREPEND -isystem)
    set(library_headers -nostdinc++ ${directories})
  endif()
  list(FIND arguments -o output)
  if(output GREATER -1)
    list(REMOVE_AT arguments ${output})
    list(REMOVE_AT arguments ${output})
  endif()
  list(REMOVE_ITEM arguments -c "${file}")
  if(ARGC GREATER 2)
    set(file "${ARGV2}")
  endif()
  set(${variable} ${clang} ${target} -fsyntax-only ${library_headers} ${arguments}
    ${clang_only} -Werror "${file}" PARENT_SCOPE)
endfunction()

set(checked "")
set(failures "")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  string(FIND "${file}" "${SOURCE_DIR}/tests/" at)
  if(NOT at EQUAL 0)
    continue()
  endif()
  string(JSON directory GET "${commands}" ${index} directory)
  clang_command(command ${index})
  if(NOT checked)
    # The canary, with the first test source's command.
    clang_command(canary ${index} "${SOURCE_DIR}/tests/canaries/warning.cpp")
    execute_process(COMMAND ${canary} WORKING_DIRECTORY "${directory}"
      OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    if(status EQUAL 0 OR NOT out MATCHES "deliberately_unused")
      list(JOIN canary " " shown)
      message(FATAL_ERROR "Clang's warnings did not stop the warning canary: "
        "the recipe is not checking\n${shown}\n${out}")
    endif()
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${directory}"
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  list(APPEND checked "${file}")
  if(NOT status EQUAL 0)
    string(APPEND failures "\n${out}")
  endif()
endforeach()
if(NOT checked)
  message(FATAL_ERROR "no source of tests/ in ${BUILD_DIR}/compile_commands.json")
endif()
if(failures)
  message(FATAL_ERROR "the tests' Windows branches do not compile under Clang's warnings:${failures}")
endif()
list(REMOVE_DUPLICATES checked)
list(LENGTH checked n)
message(STATUS "${n} sources of tests/ compile under Clang's warnings for x86_64-w64-mingw32")
