# Checks that every relative link in README.md and in docs/*.md leads to a
# file or directory that is there (an anchor after # is not checked): in
# the source tree, or in the documentation directory of an installation or
# a package, where the install rules have led the links to what they ship.
#   cmake -D SOURCE_DIR=<the top of the sources or the documentation> -P relative_links.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/relative_links.cmake)
file(GLOB pages ${SOURCE_DIR}/README.md ${SOURCE_DIR}/docs/*.md)
set(broken "")
set(checked 0)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  get_filename_component(dir ${page} DIRECTORY)
  relative_links("${text}" links)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "#.*$" "" target "${link}")
    math(EXPR checked "${checked} + 1")
    if(NOT EXISTS "${dir}/${target}")
      list(APPEND broken "${page}: ${target}")
    endif()
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no relative link found in ${pages}")
endif()
if(broken)
  list(JOIN broken "\n" broken)
  message(FATAL_ERROR "links to nothing:\n${broken}")
endif()
message(STATUS "${checked} relative links, each to a file that is there")
