# Run by CPack for each Linux package, once its files are staged
# (CPACK_PRE_BUILD_SCRIPTS): CPack has stripped the program of its symbols;
# this also removes the sections that Debian's dh_strip removes from an
# executable, .comment (the compilers' names and versions) and .note.
if(NOT CPACK_GENERATOR MATCHES "^(DEB|TGZ)$" OR NOT CPACK_SYSTEM_NAME MATCHES "^Linux-")
  return()
endif()
if(NOT CPACK_POINTER_TABLE_DEMO_STRIP)
  message(FATAL_ERROR "The Linux packages need the toolchain's strip, and none was found.")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/staged_path.cmake)
staged_path(bin "${CPACK_POINTER_TABLE_DEMO_BINDIR}")
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/escape.cmake)
pointer_table_demo_glob_escape(bin_glob "${bin}")
file(GLOB programs "${bin_glob}/*")
if(NOT programs)
  message(FATAL_ERROR "no program to strip in the staged ${CPACK_GENERATOR} package")
endif()
execute_process(
  COMMAND ${CPACK_POINTER_TABLE_DEMO_STRIP} --remove-section=.comment --remove-section=.note ${programs}
  COMMAND_ERROR_IS_FATAL ANY)
