# What configure does with a tool that it looks for and does not find:
# every one is named, with the Debian package that has it, in one line
# when configure ends, so that one configure tells all there is to install.
#
# A tool that only some tests use leaves those tests to skip, each saying
# what to install; in this project's own workflows under CI on a Linux
# host, where every test must run, configure stops instead. A tool that
# the build itself needs (clang-tidy for POINTER_TABLE_DEMO_LINT, the
# runner of a cross build's tests) stops configure in every build.

# pointer_table_demo_tool_missing(<variable> <tool> <package> [NEEDED_BY <what> OR <way>])
# Records that <tool> (on Debian: the package <package>) was not found, and
# sets <variable> to the reason that a test which uses it gives when it
# skips. With NEEDED_BY, configure stops; <way> is how to build without it.
function(pointer_table_demo_tool_missing variable tool package)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "NEEDED_BY;OR" "")
  set(found_with "(on Debian: the package ${package})")
  if(DEFINED arg_NEEDED_BY)
    pointer_table_demo_need("${tool}, which ${arg_NEEDED_BY} needs ${found_with}"
      "${arg_OR}")
  else()
    set_property(GLOBAL APPEND PROPERTY pointer_table_demo_missing_tools
      "${tool} ${found_with}")
  endif()
  set(${variable} "${tool} was not found ${found_with}" PARENT_SCOPE)
endfunction()

# pointer_table_demo_need(<what is missing> <way>): something that the
# build needs and does not have, said in full; <way> is how to build
# without it ("configure with -D ..."). Configure stops when it ends.
function(pointer_table_demo_need text way)
  set_property(GLOBAL APPEND PROPERTY pointer_table_demo_missing_needed "${text}")
  get_property(ways GLOBAL PROPERTY pointer_table_demo_missing_ways)
  if(NOT "${way}" IN_LIST ways)
    set_property(GLOBAL APPEND PROPERTY pointer_table_demo_missing_ways "${way}")
  endif()
endfunction()

# pointer_table_demo_need_for_tests(<what is missing>): something that the
# tests need to run at all, said in full; configure stops when it ends, and
# the next configure of the tree takes BUILD_TESTING again, so that the way
# out that it names works there.
function(pointer_table_demo_need_for_tests text)
  pointer_table_demo_need("${text}"
    "configure with -D BUILD_TESTING=OFF to build the program without its tests")
  unset(POINTER_TABLE_DEMO_BUILD_TESTS CACHE)
endfunction()

# pointer_table_demo_report_missing_tools(<strict>): once, where configure
# ends, the line that names everything recorded above. <strict>: this is
# one of the project's workflows under CI, which may not leave a test to
# skip for want of a tool on a Linux host.
function(pointer_table_demo_report_missing_tools strict)
  get_property(needed GLOBAL PROPERTY pointer_table_demo_missing_needed)
  get_property(tools GLOBAL PROPERTY pointer_table_demo_missing_tools)
  list(REMOVE_DUPLICATES tools) # a tool that several tests use is named once
  get_property(ways GLOBAL PROPERTY pointer_table_demo_missing_ways)
  set(strict_here OFF)
  if(strict AND CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    set(strict_here ON)
  endif()
  if(tools AND NOT strict_here)
    list(JOIN tools "; " skipped)
    message(STATUS "Not found, so the tests that use them will skip: ${skipped}")
  endif()
  if(needed OR (strict_here AND tools))
    set(missing ${needed})
    set(how "Install them")
    if(strict_here AND tools)
      list(APPEND missing ${tools})
      set(how "Under CI this workflow runs every test: install them")
    endif()
    if(ways)
      list(JOIN ways ", or " ways)
      string(APPEND how ", or ${ways}")
    endif()
    list(JOIN missing "; " missing)
    message(FATAL_ERROR "Not found: ${missing}. ${how}.")
  endif()
endfunction()
