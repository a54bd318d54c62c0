# A leg is a further build of the program with the tests that judge it,
# kept whole in a folder of its own under legs/: its CMake, its checks and
# canaries, and its reasons. Outside the folder one line brings it in,
# pointer_table_demo_leg(legs/<name>); removing a leg is deleting the two.
# A leg's folder holds:
#   README.md      what it builds, what it proves and what it was seen to
#                  do: no document outside the folder states a claim that
#                  only the leg proves
#   packages.txt   the Debian packages that it needs beyond its
#                  workflow's own, which .ci/run installs (# begins a
#                  comment)
#   program.cmake  (if it has one) read where the leg is brought in, at the
#                  top level: what it builds besides the program
#   tests.cmake    read in tests/ once every test helper there is defined,
#                  where the tests are built (as each file named in the
#                  global property pointer_table_demo_test_files is): the
#                  leg's tests, which decide for themselves whether this
#                  build can make them
# In tests.cmake, leg_dir is the leg's folder and leg_prefix the prefix of
# its tests' names: the folder's name in CamelCase and a dot (legs/a-b:
# AB.). Its tests are mostly the tests of the program's own build run
# against the leg's, and skip where those do: each line of
# tests/expected_skips.txt holds for a test of a leg under its prefix too
# (tests/cmake/skip_policy.cmake), and the hosted runners' skips are
# checked by the names without it (.ci/hosted_skips.cmake). Both find the
# legs here, from the folders that are there.

# pointer_table_demo_leg(<folder>): brings in the leg in <folder>, relative
# to the top of the source tree.
macro(pointer_table_demo_leg folder)
  set(pointer_table_demo_leg_dir ${PROJECT_SOURCE_DIR}/${folder})
  foreach(pointer_table_demo_leg_file IN ITEMS tests.cmake README.md packages.txt)
    if(NOT EXISTS ${pointer_table_demo_leg_dir}/${pointer_table_demo_leg_file})
      message(FATAL_ERROR "${folder} is not a leg: it has no ${pointer_table_demo_leg_file}")
    endif()
  endforeach()
  if(EXISTS ${pointer_table_demo_leg_dir}/program.cmake)
    include(${pointer_table_demo_leg_dir}/program.cmake)
  endif()
  set_property(GLOBAL APPEND PROPERTY pointer_table_demo_test_files
    ${pointer_table_demo_leg_dir}/tests.cmake)
endmacro()

# pointer_table_demo_leg_prefix(<variable> <folder>): the prefix of the
# names of the tests of the leg in <folder>.
function(pointer_table_demo_leg_prefix variable folder)
  get_filename_component(name "${folder}" NAME)
  string(REPLACE "-" ";" words "${name}")
  set(prefix "")
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND prefix "${first}${rest}")
  endforeach()
  set(${variable} "${prefix}." PARENT_SCOPE)
endfunction()

# pointer_table_demo_leg_prefixes(<variable> <source dir>): the prefixes
# of every leg in the source tree's legs/.
function(pointer_table_demo_leg_prefixes variable source_dir)
  include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/escape.cmake)
  pointer_table_demo_glob_escape(source_glob "${source_dir}")
  file(GLOB legs LIST_DIRECTORIES false "${source_glob}/legs/*/tests.cmake")
  set(prefixes "")
  foreach(leg IN LISTS legs)
    get_filename_component(leg "${leg}" DIRECTORY)
    pointer_table_demo_leg_prefix(prefix "${leg}")
    list(APPEND prefixes "${prefix}")
  endforeach()
  set(${variable} "${prefixes}" PARENT_SCOPE)
endfunction()
