# pointer_table_demo_clang_cl_build(<toolchain file>)
#
# Builds tests/clang_cl, the program and the guard probe as MSVC's path
# builds them but compiled by clang-cl (<toolchain file>), in a build tree
# of its own, each time this build runs; warnings are errors there when they
# are here. Adds the imported executables pointer_table_demo_clang_cl and
# pointer_table_demo_guard_probe_clang_cl, which the tests run, and sets,
# for the tests that check how that build is made:
#   pointer_table_demo_clang_cl_cache    its CMakeCache.txt
#   pointer_table_demo_clang_cl_object   the program's main.cpp, compiled
#   pointer_table_demo_clang_cl_readobj  llvm-readobj, to read that object
# Configure stops, naming the packages, where the toolchain is missing.
include(ExternalProject)
function(pointer_table_demo_clang_cl_build toolchain)
  get_filename_component(toolchain_dir ${toolchain} DIRECTORY)
  include(${toolchain_dir}/clang-cl/find_tools.cmake)
  set(binary_dir ${CMAKE_CURRENT_BINARY_DIR}/clang-cl)
  set(program ${binary_dir}/program/pointer_table_demo.exe)
  set(probe ${binary_dir}/pointer_table_demo_guard_probe.exe)
  ExternalProject_Add(pointer_table_demo_clang_cl_build
    SOURCE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../clang_cl
    BINARY_DIR ${binary_dir}
    CMAKE_ARGS
      -D CMAKE_TOOLCHAIN_FILE=${toolchain}
      -D CMAKE_BUILD_TYPE=Release
      -D CMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
      -D CMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
      -D POINTER_TABLE_DEMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${program} ${probe}
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE TRUE
    USES_TERMINAL_BUILD TRUE)
  foreach(target IN ITEMS pointer_table_demo_clang_cl pointer_table_demo_guard_probe_clang_cl)
    add_executable(${target} IMPORTED GLOBAL)
    add_dependencies(${target} pointer_table_demo_clang_cl_build)
  endforeach()
  set_target_properties(pointer_table_demo_clang_cl PROPERTIES IMPORTED_LOCATION ${program})
  set_target_properties(pointer_table_demo_guard_probe_clang_cl PROPERTIES IMPORTED_LOCATION ${probe})
  set(pointer_table_demo_clang_cl_cache ${binary_dir}/CMakeCache.txt PARENT_SCOPE)
  set(pointer_table_demo_clang_cl_object
    ${binary_dir}/program/CMakeFiles/pointer_table_demo.dir/main.cpp.obj PARENT_SCOPE)
  set(pointer_table_demo_clang_cl_readobj ${LLVM_READOBJ_PROGRAM} PARENT_SCOPE)
endfunction()
