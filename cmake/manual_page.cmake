# The manual page, made from pointer_table_demo.1.in in the build tree with
# the project's version and the date of the release, which is that of the
# top entry of packaging/debian/changelog: a release changes the version in
# project() and adds that entry, and nothing else. Sets
# POINTER_TABLE_DEMO_MANUAL_PAGE to the page, and POINTER_TABLE_DEMO_CHANGELOG_VERSION
# to the version that the changelog's top entry names (the tests check that
# it is the project's).
set(pointer_table_demo_changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pointer_table_demo_changelog})
file(STRINGS ${pointer_table_demo_changelog} pointer_table_demo_entry
  REGEX "^[a-z0-9.+-]+ \\(|^ -- " LIMIT_COUNT 2)
set(POINTER_TABLE_DEMO_CHANGELOG_VERSION "")
include(${CMAKE_CURRENT_LIST_DIR}/release_date.cmake)
set(POINTER_TABLE_DEMO_RELEASE_DATE "")
list(LENGTH pointer_table_demo_entry pointer_table_demo_lines)
if(pointer_table_demo_lines EQUAL 2)
  list(GET pointer_table_demo_entry 1 pointer_table_demo_trailer)
  pointer_table_demo_release_date(POINTER_TABLE_DEMO_RELEASE_DATE "${pointer_table_demo_trailer}")
endif()
if(pointer_table_demo_entry MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)"
    AND NOT POINTER_TABLE_DEMO_RELEASE_DATE STREQUAL "")
  set(POINTER_TABLE_DEMO_CHANGELOG_VERSION ${CMAKE_MATCH_1})
else()
  message(FATAL_ERROR "${pointer_table_demo_changelog} does not begin with an "
    "entry in Debian's format: 'name (version) ...', then ' -- Name <address>  Day, dd Mon yyyy ...'")
endif()
set(POINTER_TABLE_DEMO_MANUAL_PAGE ${PROJECT_BINARY_DIR}/pointer_table_demo.1)
configure_file(${PROJECT_SOURCE_DIR}/pointer_table_demo.1.in ${POINTER_TABLE_DEMO_MANUAL_PAGE} @ONLY)
