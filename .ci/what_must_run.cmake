# What .ci/run runs and must have run, read from what defines it rather than
# from its queue, one a line:
#   workflow NAME CONFIGURE RUN-BY NATIVE AFTER TEST
# for each workflow preset in CMakePresets.json: the configure preset of its
# first step (whose tree it builds in), the test preset of its test step,
# or "-" where it has none, and what its "pointer_table_demo/ci"
# vendor field says, or the default: RUN-BY "step" (a step of its own;
# "packages" for those that the package steps build, "architectures" for
# the one that the architectures' steps run), NATIVE "native" where it
# needs only what install_native installs ("native": true) and "rest"
# otherwise, AFTER the workflows whose steps it waits for, joined by commas,
# or "-";
#   architecture NAME WORKFLOW
# for each line of the table of architectures, with the workflow that
# builds and tests it.
#   cmake -P .ci/what_must_run.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
file(READ ${source}/CMakePresets.json presets)
set(vendor pointer_table_demo/ci)
string(JSON count LENGTH "${presets}" workflowPresets)
set(lines "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  string(JSON configure GET "${presets}" workflowPresets ${i} steps 0 name)
  string(JSON run_by ERROR_VARIABLE none GET "${presets}" workflowPresets ${i} vendor ${vendor} runBy)
  if(none)
    set(run_by step)
  endif()
  string(JSON native ERROR_VARIABLE none GET "${presets}" workflowPresets ${i} vendor ${vendor} native)
  if(native STREQUAL "ON")
    set(native native)
  else()
    set(native rest)
  endif()
  set(after "")
  string(JSON waits ERROR_VARIABLE none LENGTH "${presets}" workflowPresets ${i} vendor ${vendor} after)
  if(NOT none AND waits GREATER 0)
    math(EXPR last_wait "${waits} - 1")
    foreach(j RANGE ${last_wait})
      string(JSON workflow GET "${presets}" workflowPresets ${i} vendor ${vendor} after ${j})
      list(APPEND after ${workflow})
    endforeach()
  endif()
  list(JOIN after "," after)
  if(after STREQUAL "")
    set(after -)
  endif()
  set(test -)
  string(JSON steps LENGTH "${presets}" workflowPresets ${i} steps)
  math(EXPR last_step "${steps} - 1")
  foreach(j RANGE ${last_step})
    string(JSON type GET "${presets}" workflowPresets ${i} steps ${j} type)
    if(type STREQUAL "test")
      string(JSON test GET "${presets}" workflowPresets ${i} steps ${j} name)
    endif()
  endforeach()
  list(APPEND lines "workflow ${name} ${configure} ${run_by} ${native} ${after} ${test}")
endforeach()
include(${source}/cmake/debian_architectures.cmake)
pointer_table_demo_read_architectures()
foreach(architecture IN LISTS pointer_table_demo_architectures)
  list(APPEND lines
    "architecture ${architecture} ${pointer_table_demo_architecture_${architecture}_workflow}")
endforeach()
list(JOIN lines "\n" lines)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
