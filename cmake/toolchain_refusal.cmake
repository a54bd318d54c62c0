# pointer_table_demo_refuse(<message>...): a toolchain file's refusal, as one
# message. The toolchain file runs while CMake is still finding the build
# program and the compilers; left unset, each would add an error of its own
# after this one (such as "unable to find a build program corresponding to
# Ninja"), so they are given a stand-in, which is not cached, first.
macro(pointer_table_demo_refuse)
  set(CMAKE_MAKE_PROGRAM ${CMAKE_COMMAND})
  set(CMAKE_C_COMPILER ${CMAKE_COMMAND})
  set(CMAKE_CXX_COMPILER ${CMAKE_COMMAND})
  message(FATAL_ERROR ${ARGN})
endmacro()
