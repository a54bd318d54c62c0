# The packages that reproducible_packages.cmake knows how to make again:
# CPack's generators for them, and the files that each makes. Read by CPack
# before it makes each package (CPACK_PROJECT_CONFIG_FILE), so that any
# other generator (cpack -G TXZ, STGZ, RPM, ...) is refused in one line
# before anything is packaged, rather than made with bytes that depend on
# the builder, and so is a package directory that CPack cannot package in;
# then the packages' time (package_time.cmake).
set(pointer_table_demo_package_generators DEB TGZ ZIP)

if(NOT DEFINED PROJECT_NAME) # in CPack, which has no project, nor policies
  list(FIND pointer_table_demo_package_generators "${CPACK_GENERATOR}" found)
  if(found EQUAL -1)
    list(JOIN pointer_table_demo_package_generators ", " supported)
    message(FATAL_ERROR "CPack's ${CPACK_GENERATOR} generator is not supported, "
      "as its packages would not be reproducible: use cpack -G with one of ${supported}.")
  endif()
  # CPack finds the files it packages with a glob under its package
  # directory, unescaped, and makes an empty package where that directory's
  # path holds a character that a glob reads as its own.
  if(CPACK_PACKAGE_DIRECTORY MATCHES "[][*?]")
    message(FATAL_ERROR "CPack cannot package in ${CPACK_PACKAGE_DIRECTORY}, whose "
      "path holds [, ], * or ?, which CPack reads as a pattern: give it another "
      "directory, cpack -B <directory>.")
  endif()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
