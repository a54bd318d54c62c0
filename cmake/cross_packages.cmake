# Prints, on one line, the Debian packages that the cross builds of the
# architectures in debian_architectures.cmake need: each one's compilers,
# g++-<triplet>, and qemu-user where any of them runs under it. .ci/run
# installs them.
#   cmake -P cmake/cross_packages.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/debian_architectures.cmake)
pointer_table_demo_read_architectures()
set(packages "")
foreach(architecture IN LISTS pointer_table_demo_architectures)
  set(fact pointer_table_demo_architecture_${architecture})
  if(${fact}_runner STREQUAL "host")
    continue()
  endif()
  list(APPEND packages g++-${${fact}_triplet})
  if(${fact}_runner MATCHES "^qemu-")
    list(APPEND packages qemu-user)
  endif()
endforeach()
list(REMOVE_DUPLICATES packages)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${packages})
