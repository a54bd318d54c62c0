# The UCRT build: with MinGW-w64, the program built a second time, against
# the Universal C Runtime, as pointer_table_demo_ucrt; its tests are in
# tests.cmake beside this.
#
# pointer_table_demo_ucrt_program(<target> <source>)
#
# MinGW-w64 links msvcrt.dll by default; Microsoft's compiler and MSYS2's
# UCRT64 environment link the Universal C Runtime. This adds <target>, the
# program built from <source> a second time against the UCRT, as UCRT64
# builds it: the compiler's own specs with msvcrt replaced by ucrt. Where
# the toolchain does not link msvcrt.dll by default, no target is added and
# it says so. (libstdc++ and winpthreads are built for msvcrt, so the test
# programs themselves stay on msvcrt.)
function(pointer_table_demo_ucrt_program target source)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpspecs
    OUTPUT_VARIABLE specs RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT specs MATCHES "-lmsvcrt")
    message(STATUS "This MinGW-w64 toolchain does not link msvcrt.dll by "
      "default: no second build against the UCRT")
    return()
  endif()
  string(REPLACE "-lmsvcrt" "-lucrt" specs "${specs}")
  set(ucrt_specs "${CMAKE_CURRENT_BINARY_DIR}/${target}.specs")
  # Written only when it changes, so that a new configure relinks nothing.
  file(GENERATE OUTPUT ${ucrt_specs} CONTENT "${specs}")
  add_executable(${target} ${source})
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${ucrt_specs})
  target_compile_definitions(${target} PRIVATE _UCRT __MSVCRT_VERSION__=0x1400)
  # Named from the directory that the link runs in (the top of the build
  # tree under Ninja, the target's directory under make): the build tree's
  # own path stays off the command line, where CMake escapes a $ in a link
  # flag for MinGW-w64 once too often.
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(link_dir ${CMAKE_BINARY_DIR})
  else()
    set(link_dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  file(RELATIVE_PATH relative_specs ${link_dir} ${ucrt_specs})
  target_link_options(${target} PRIVATE "-specs=./${relative_specs}")
  target_link_libraries(${target} PRIVATE pointer_table_demo_settings)
endfunction()

pointer_table_demo_ucrt_program(pointer_table_demo_ucrt ${PROJECT_SOURCE_DIR}/main.cpp)
