# What .ci/run must have run, read from what defines it rather than from its
# queue, one a line: "workflow NAME" for each workflow preset in
# CMakePresets.json, and "architecture NAME WORKFLOW" for each line of the
# table of architectures, with the workflow that builds and tests it.
#   cmake -P .ci/what_must_run.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
file(READ ${source}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" workflowPresets)
set(lines "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  list(APPEND lines "workflow ${name}")
endforeach()
include(${source}/cmake/debian_architectures.cmake)
pointer_table_demo_read_architectures()
foreach(architecture IN LISTS pointer_table_demo_architectures)
  list(APPEND lines
    "architecture ${architecture} ${pointer_table_demo_architecture_${architecture}_workflow}")
endforeach()
list(JOIN lines "\n" lines)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
