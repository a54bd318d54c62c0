# For the canaries compiled with the program's own settings
# (tests/checks/warning_canary): include() this, then call
# canary_build(<variable>), which configures them in a scratch directory of
# this run's own under SCRATCH, made as the build under test is made: its
# GENERATOR and MAKE_PROGRAM, and where given its TOOLCHAIN (with TRIPLET,
# the target's, for the Linux cross toolchain), CXX_COMPILER,
# CXX_FLAGS, CONFIG and ERRORS (whether the program's warnings are errors
# there), and sets <variable> to the build directory. For a build that this
# one makes as a part of itself, such as the clang-cl build, BUILD_CACHE
# names that build's CMakeCache.txt, CONFIG and CXX_FLAGS are what it
# holds, and ERRORS is what that build generated for its program target
# (pointer_table_demo_settings.cmake beside its cache): what that build
# does, not what this one passed it.
if(BUILD_CACHE)
  get_filename_component(cache_dir "${BUILD_CACHE}" DIRECTORY)
  set(generated "${cache_dir}/pointer_table_demo_settings.cmake")
  foreach(file IN ITEMS "${BUILD_CACHE}" "${generated}")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "no ${file} in the build under test: has it been built?")
    endif()
  endforeach()
  load_cache("${cache_dir}" READ_WITH_PREFIX build_ CMAKE_BUILD_TYPE CMAKE_CXX_FLAGS)
  include("${generated}") # program_warnings_are_errors
  set(ERRORS OFF)
  if(program_warnings_are_errors)
    set(ERRORS ON)
  endif()
  set(CONFIG "${build_CMAKE_BUILD_TYPE}")
  set(CXX_FLAGS "${build_CMAKE_CXX_FLAGS}")
endif()

function(canary_build variable)
  include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scratch_directory.cmake)
  scratch_directory(build ${SCRATCH})
  set(options "")
  if(TOOLCHAIN)
    list(APPEND options -D "CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
  endif()
  if(TRIPLET) # for cmake/linux-cross.cmake
    list(APPEND options -D "POINTER_TABLE_DEMO_TRIPLET=${TRIPLET}")
  endif()
  if(CXX_COMPILER)
    list(APPEND options -D "CMAKE_CXX_COMPILER=${CXX_COMPILER}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/warning_canary -B ${build}
      -G ${GENERATOR} -D "CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
      -D "CMAKE_CXX_FLAGS=${CXX_FLAGS}" -D "CMAKE_BUILD_TYPE=${CONFIG}"
      -D CMAKE_COMPILE_WARNING_AS_ERROR=${ERRORS}
      -D "DEMO_SOURCE_DIR=${SOURCE_DIR}" ${options}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the canaries' build did not configure:\n${out}")
  endif()
  set(${variable} ${build} PARENT_SCOPE)
endfunction()

# canary_compile(<build> <target> <output> <status>): builds the canary
# <target> in the build directory <build> that canary_build made, and sets
# <output> to what the build printed and <status> to its exit status.
function(canary_compile build target output result)
  set(config "")
  if(CONFIG)
    set(config --config ${CONFIG})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target ${target} ${config}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  set(${output} "${out}" PARENT_SCOPE)
  set(${result} "${status}" PARENT_SCOPE)
endfunction()
