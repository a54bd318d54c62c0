# Install rules and packages: the program in bin/, its manual page where the
# system keeps them, the README and the licence in the documentation
# directory; a .deb and a .tar.gz on Linux, a .zip for Windows.
if(CMAKE_SKIP_INSTALL_RULES)
  return()
endif()
include(GNUInstallDirs)

# Debian's name for the package, and the documentation directory's: its
# package names have no underscores.
set(POINTER_TABLE_DEMO_PACKAGE_NAME pointer-table-demo)
set(CMAKE_INSTALL_DOCDIR
  ${CMAKE_INSTALL_DATAROOTDIR}/doc/${POINTER_TABLE_DEMO_PACKAGE_NAME})

# The same modes whatever the umask of whoever builds, so that packages come
# out the same.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS pointer_table_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT WIN32)
  # Manual pages are kept compressed where gzip is at hand; -n leaves out
  # the name and time, so the bytes depend on the page alone.
  set(manual_page ${PROJECT_SOURCE_DIR}/pointer_table_demo.1)
  find_program(GZIP_PROGRAM gzip)
  mark_as_advanced(GZIP_PROGRAM)
  if(GZIP_PROGRAM)
    set(compressed ${PROJECT_BINARY_DIR}/pointer_table_demo.1.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${GZIP_PROGRAM} -9 -n -c ${manual_page} > ${compressed}
      DEPENDS ${manual_page}
      COMMENT "Compressing the manual page")
    add_custom_target(pointer_table_demo_manual ALL DEPENDS ${compressed})
    set(manual_page ${compressed})
  endif()
  install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The pointer_table_demo authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "demonstration of a table of untyped addresses read back by position")
set(CPACK_PACKAGE_DESCRIPTION
  "pointer_table_demo keeps the addresses of a constant text and of an
integer in one program-wide table of untyped addresses, reads them back by
position, turns each into its own type again and prints two lines. Only the
code that reads a position knows which type lies behind it; the README shows
why that is hazardous.")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  set(CPACK_GENERATOR TGZ)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    list(APPEND CPACK_GENERATOR DEB)
  endif()
endif()

set(POINTER_TABLE_DEMO_PACKAGE_MAINTAINER
  "pointer_table_demo maintainers <pointer-table-demo@example.org>"
  CACHE STRING "The Maintainer of the .deb, as: Name <address>")
set(CPACK_DEBIAN_PACKAGE_NAME ${POINTER_TABLE_DEMO_PACKAGE_NAME})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POINTER_TABLE_DEMO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's own files for the package: its copyright in Debian's format and
# its changelog, added to the .deb alone. (CPack passes on only variables
# whose names begin with CPACK_.)
set(CPACK_POINTER_TABLE_DEMO_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_POINTER_TABLE_DEMO_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_POINTER_TABLE_DEMO_GZIP "${GZIP_PROGRAM}")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_files.cmake)
include(CPack)
