# pointer_table_demo_build_quickly(<target>...)
# The program tests and their helpers start the program and compare what it
# did: how fast their own code runs makes no test differ, but optimized as
# the program is (-O3, or -O2 with the sanitizers), they take twice as long
# to build as at -O1, and four times with the sanitizers. In an optimized
# configuration they are built at -O1 where GCC or Clang's own driver
# builds them (-O1 still optimizes, as _FORTIFY_SOURCE asks). A build with
# no build type, a packager's flags or Debug is left as it is, and so are
# the table tests, which compile the program's own code.
function(pointer_table_demo_build_quickly)
  if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$"
      AND NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
    endforeach()
  endif()
endfunction()
