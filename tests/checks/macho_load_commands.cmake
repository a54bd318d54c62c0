# Shows that needed_libraries.cmake reads a Mach-O program's load commands:
# it links programs for arm64 macOS with clang and lld against the stand-in
# libraries in macho/, in a scratch directory of this run's own under
# SCRATCH, and runs the check on each with ALLOWED the C library alone. The
# check must pass where the program needs the C library alone, although it
# names the dynamic loader too, and must report each library beyond it,
# weak or not, and nothing else.
#   cmake -D CLANG=... -D LINKER=<ld64.lld> -D OBJDUMP=<llvm-objdump>
#         -D SCRATCH=<directory> [-D SKIP_REASON=...] -P macho_load_commands.cmake
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)
skip_or_run("${SKIP_REASON}")
set(sources ${CMAKE_CURRENT_LIST_DIR}/macho)
set(check ${CMAKE_CURRENT_LIST_DIR}/needed_libraries.cmake)
set(extra /usr/local/lib/libextra.dylib)

# Each case: how its program is linked, beyond its object and the C
# library, and the libraries that the check must report ("" where it must
# pass). lld records every library it is given, whether or not it is used.
set(cases CLibraryAlone AnotherLibrary AWeakLibrary ALibrarysOwnName)
set(CLibraryAlone_link "")
set(CLibraryAlone_reports "")
set(AnotherLibrary_link ${sources}/libextra.tbd)
set(AnotherLibrary_reports ${extra})
set(AWeakLibrary_link -weak_library ${sources}/libextra.tbd)
set(AWeakLibrary_reports ${extra})
# A library's own name (LC_ID_DYLIB) is not one that it needs.
set(ALibrarysOwnName_link -dylib -install_name /usr/local/lib/libown.dylib)
set(ALibrarysOwnName_reports "")

include(${CMAKE_CURRENT_LIST_DIR}/scratch_directory.cmake)
scratch_directory(scratch ${SCRATCH})

set(failures "")
execute_process(
  COMMAND ${CLANG} --target=arm64-apple-macos11 -c ${sources}/program.c -o ${scratch}/program.o
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  set(failures "\nclang cannot compile macho/program.c for macOS (${status}):\n${out}")
  set(cases "")
endif()
foreach(case IN LISTS cases)
  set(program ${scratch}/${case})
  execute_process(
    COMMAND ${LINKER} -arch arm64 -platform_version macos 11.0 11.0 -o ${program}
      ${scratch}/program.o ${sources}/libSystem.tbd ${${case}_link}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND failures "\n${case}: lld cannot link it (${status}):\n${out}")
    continue()
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -D "OBJDUMP=${OBJDUMP}" -D "PROGRAM=${program}"
      "-D ALLOWED=/usr/lib/libSystem\\.B\\.dylib"
      -P ${check}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  # Indented, so that CMake prints the check's output as it is.
  string(REGEX REPLACE "\n([^\n])" "\n    \\1" shown "\n${out}")
  set(reports "${${case}_reports}")
  if(reports STREQUAL "")
    if(NOT status EQUAL 0 OR NOT out MATCHES "(^|\n)needs /usr/lib/libSystem\\.B\\.dylib\n")
      string(APPEND failures "\n${case}: the check should pass, naming the C library:${shown}")
    endif()
  else()
    # CMake wraps an error's lines.
    string(REGEX REPLACE "[ \n]+" " " flat "${out}")
    string(FIND "${flat}" " also needs: ${reports} " found)
    if(status EQUAL 0 OR found EQUAL -1)
      string(APPEND failures "\n${case}: the check should fail, naming ${reports} alone:${shown}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${scratch})
if(failures)
  message(FATAL_ERROR "The library check misreads a Mach-O program:${failures}")
endif()
message(STATUS "The library check reads every case's Mach-O load commands: ${cases}")
