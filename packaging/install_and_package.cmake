# Install rules and packages: the program in bin/, its manual page where the
# system keeps them, the README, the licence, docs/ and the sources that
# they link to in the documentation directory; a .deb and a .tar.gz on
# Linux, a .zip for Windows.
if(CMAKE_SKIP_INSTALL_RULES)
  return()
endif()
include(GNUInstallDirs)

# The tools that compress the manual page and make the packages again
# reproducibly (packaging/reproducible_packages.cmake).
foreach(tool IN ITEMS tar gzip zip touch dpkg-deb)
  string(TOUPPER ${tool} name)
  string(REPLACE "-" "_" name ${name})
  find_program(POINTER_TABLE_DEMO_${name} ${tool})
  mark_as_advanced(POINTER_TABLE_DEMO_${name})
  set(CPACK_POINTER_TABLE_DEMO_${name} "${POINTER_TABLE_DEMO_${name}}")
endforeach()

# Debian's name for the package, and the documentation directory's: its
# package names have no underscores. A CMAKE_INSTALL_DOCDIR that the
# packager gives is kept.
set(POINTER_TABLE_DEMO_PACKAGE_NAME pointer-table-demo)
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
  set(CMAKE_INSTALL_DOCDIR
    ${CMAKE_INSTALL_DATAROOTDIR}/doc/${POINTER_TABLE_DEMO_PACKAGE_NAME})
endif()

# Each installed file's mode is given here, whatever the umask of whoever
# installs. The directories that an installation makes are asked for 0755
# (CPack takes this too), but CMake makes them as mkdir does, so the umask
# still applies: under umask 077 they are 0700. The packages do not depend
# on it: reproducible_packages.cmake sets every mode in them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS pointer_table_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The README, the licence and docs/, and as examples the sources that they
# link to.
include(${PROJECT_SOURCE_DIR}/packaging/shipped_documents.cmake)
pointer_table_demo_ship_documents(${CMAKE_INSTALL_DOCDIR})

if(NOT WIN32)
  # Manual pages are kept compressed where gzip is at hand; -n leaves out
  # the name and time, so the bytes depend on the page alone. No shell
  # comes between: gzip compresses a copy in a directory of its own, in
  # place, and the result is renamed.
  set(manual_page ${POINTER_TABLE_DEMO_MANUAL_PAGE})
  if(POINTER_TABLE_DEMO_GZIP)
    set(compressed ${PROJECT_BINARY_DIR}/pointer_table_demo.1.gz)
    set(staging ${PROJECT_BINARY_DIR}/pointer_table_demo_manual)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
      COMMAND ${CMAKE_COMMAND} -E copy ${manual_page} ${staging}/pointer_table_demo.1
      COMMAND ${POINTER_TABLE_DEMO_GZIP} -9 -n -f ${staging}/pointer_table_demo.1
      COMMAND ${CMAKE_COMMAND} -E rename ${staging}/pointer_table_demo.1.gz ${compressed}
      DEPENDS ${manual_page}
      COMMENT "Compressing the manual page"
      VERBATIM)
    add_custom_target(pointer_table_demo_manual ALL DEPENDS ${compressed})
    set(manual_page ${compressed})
  endif()
  install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The pointer_table_demo authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "demonstration of a table of untyped addresses read back by position")
# output of: pointer_table_demo | grep -c .
set(CPACK_PACKAGE_DESCRIPTION
  "pointer_table_demo keeps the addresses of a constant text and of an
integer in one program-wide table of untyped addresses, reads them back by
position, turns each into its own type again and prints two lines. Only the
code that reads a position knows which type lies behind it; the README shows
why that is hazardous.")
set(CPACK_STRIP_FILES ON)
# Every archive's name says the system and the processor it is for.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
  # A .deb needs dpkg-shlibdeps for its Depends, without which CPack
  # leaves them out. It is made where dpkg-dev is installed, and the
  # Debian-built packages (POINTER_TABLE_DEMO_DISTRIBUTION_FLAGS) require it.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(POINTER_TABLE_DEMO_DPKG_SHLIBDEPS dpkg-shlibdeps)
    mark_as_advanced(POINTER_TABLE_DEMO_DPKG_SHLIBDEPS)
    if(POINTER_TABLE_DEMO_DPKG_SHLIBDEPS AND POINTER_TABLE_DEMO_DPKG_DEB)
      list(APPEND CPACK_GENERATOR DEB)
    elseif(POINTER_TABLE_DEMO_DISTRIBUTION_FLAGS)
      message(FATAL_ERROR "The .deb needs dpkg-deb and dpkg-shlibdeps, which "
        "were not both found (on Debian: the package dpkg-dev).")
    else()
      message(STATUS "No .deb: dpkg-deb or dpkg-shlibdeps is missing (on Debian: the package dpkg-dev)")
    endif()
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
# Debian's names for the processors built for (a cross toolchain names its
# own); a cross build's Depends come from the target's libc, found under the
# toolchain's root.
if(POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${POINTER_TABLE_DEMO_DEBIAN_ARCHITECTURE})
elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
endif()
if(CMAKE_CROSSCOMPILING)
  foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
    if(IS_DIRECTORY ${root}/lib)
      list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${root}/lib)
    endif()
  endforeach()
endif()
# Debian's own files for the package: its copyright in Debian's format and
# its changelog, added to the .deb alone. (CPack passes on only variables
# whose names begin with CPACK_.)
set(CPACK_POINTER_TABLE_DEMO_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_POINTER_TABLE_DEMO_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_POINTER_TABLE_DEMO_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_POINTER_TABLE_DEMO_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_files.cmake
  ${PROJECT_SOURCE_DIR}/packaging/strip_as_debian.cmake)

# Each package is made again with fixed modes, owners, times and order:
# see reproducible_packages.cmake for what each setting guards against. The
# time is the sources' own unless SOURCE_DATE_EPOCH says otherwise.
include(${PROJECT_SOURCE_DIR}/packaging/source_date.cmake)
include(${PROJECT_SOURCE_DIR}/packaging/package_time.cmake)
pointer_table_demo_package_time(pointer_table_demo_time
  "${POINTER_TABLE_DEMO_SOURCE_DATE}" OFF "${POINTER_TABLE_DEMO_SOURCE_DATE_MISSING}")
set(CPACK_POINTER_TABLE_DEMO_SOURCE_DATE "${POINTER_TABLE_DEMO_SOURCE_DATE}")
set(CPACK_POINTER_TABLE_DEMO_SOURCE_DATE_MISSING "${POINTER_TABLE_DEMO_SOURCE_DATE_MISSING}")
set(CPACK_POINTER_TABLE_DEMO_STRICT ${pointer_table_demo_strict})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/package_generators.cmake)
# And each, made again, holds what packaging/contents.txt lists for it.
set(CPACK_POINTER_TABLE_DEMO_CONTENTS ${PROJECT_SOURCE_DIR}/packaging/contents.txt)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/reproducible_packages.cmake
  ${PROJECT_SOURCE_DIR}/packaging/listed_contents.cmake)

# No source package: CPack's would copy whatever lies in the source tree,
# build trees and .git included. A source archive is made with git archive
# (see docs/packaging.md). CMake offers package_source only where it finds
# the source configuration at the top of the build tree.
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE
  ${PROJECT_BINARY_DIR}/pointer_table_demo_no_source_package/CPackSourceConfig.cmake)
include(CPack)
