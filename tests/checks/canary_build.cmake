# For the canaries compiled with the program's own settings
# (tests/checks/warning_canary): include() this, then call
# canary_build(<variable> [CANARIES <source>...]), which configures them
# (the warning canary, and each <source> as a target <name>_canary, <name>
# the source's name without its extension) in a scratch directory of
# this run's own under SCRATCH, made as the build under test is made: its
# GENERATOR and MAKE_PROGRAM, and where given its TOOLCHAIN (with TRIPLET,
# the target's, for the Linux cross toolchain), CXX_COMPILER,
# CXX_FLAGS and CXX_FLAGS_<CONFIG> (the build's flags, as CMAKE_CXX_FLAGS
# and CMAKE_CXX_FLAGS_<CONFIG>), CONFIG and ERRORS (whether the program's
# warnings are errors there), and sets <variable> to the build directory.
# With WITHOUT_BUILD_FLAGS, the build's flags are left out, and CXXFLAGS,
# which would give them again: the canaries are built with CMake's (and the
# toolchain's) defaults and the program's settings alone. For a build that this
# one makes as a part of itself, such as a leg's (legs/), BUILD_CACHE
# names that build's CMakeCache.txt, CONFIG and the flags are what it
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
  set(config_flags "")
  foreach(config IN ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
    list(APPEND config_flags CMAKE_CXX_FLAGS_${config})
  endforeach()
  load_cache("${cache_dir}" READ_WITH_PREFIX build_
    CMAKE_BUILD_TYPE CMAKE_CXX_FLAGS ${config_flags})
  include("${generated}") # program_warnings_are_errors
  set(ERRORS OFF)
  if(program_warnings_are_errors)
    set(ERRORS ON)
  endif()
  set(CONFIG "${build_CMAKE_BUILD_TYPE}")
  set(CXX_FLAGS "${build_CMAKE_CXX_FLAGS}")
  foreach(config IN ITEMS DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
    set(CXX_FLAGS_${config} "${build_CMAKE_CXX_FLAGS_${config}}")
  endforeach()
endif()

function(canary_build variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg WITHOUT_BUILD_FLAGS "" CANARIES)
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
  set(environment "")
  if(arg_WITHOUT_BUILD_FLAGS)
    set(environment ${CMAKE_COMMAND} -E env --unset=CXXFLAGS)
  else()
    list(APPEND options -D "CMAKE_CXX_FLAGS=${CXX_FLAGS}")
    string(TOUPPER "${CONFIG}" config)
    if(DEFINED CXX_FLAGS_${config})
      list(APPEND options -D "CMAKE_CXX_FLAGS_${config}=${CXX_FLAGS_${config}}")
    endif()
  endif()
  execute_process(
    COMMAND ${environment} ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/warning_canary -B ${build}
      -G ${GENERATOR} -D "CMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
      -D "CMAKE_BUILD_TYPE=${CONFIG}"
      -D CMAKE_COMPILE_WARNING_AS_ERROR=${ERRORS}
      -D "DEMO_SOURCE_DIR=${SOURCE_DIR}" "-DDEMO_CANARIES=${arg_CANARIES}" ${options}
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
