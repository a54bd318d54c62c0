# Run by CPack for each package, once its files are staged: a .deb also
# gets Debian's copyright file and the changelog, compressed as Debian does.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/staged_path.cmake)
staged_path(doc "${CPACK_POINTER_TABLE_DEMO_DOCDIR}")
file(COPY_FILE "${CPACK_POINTER_TABLE_DEMO_DEBIAN_DIR}/copyright" "${doc}/copyright")
# Debian's copyright file carries the licence, and the README's link to the
# licence leads there.
file(REMOVE "${doc}/LICENSE")
file(READ "${doc}/README.md" readme)
string(REPLACE "](LICENSE)" "](copyright)" readme "${readme}")
file(WRITE "${doc}/README.md" "${readme}")
if(NOT CPACK_POINTER_TABLE_DEMO_GZIP)
  message(FATAL_ERROR "A .deb needs gzip for its changelog, and none was found.")
endif()
execute_process(
  COMMAND "${CPACK_POINTER_TABLE_DEMO_GZIP}" -9 -n -c "${CPACK_POINTER_TABLE_DEMO_DEBIAN_DIR}/changelog"
  OUTPUT_FILE "${doc}/changelog.gz"
  COMMAND_ERROR_IS_FATAL ANY)
