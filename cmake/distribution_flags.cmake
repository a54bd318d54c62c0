# pointer_table_demo_distribution_flags(<interface target>): builds what
# links <interface target> as Debian builds its packages, with the flags that dpkg-buildflags gives (its
# hardening, every feature of it on, which adds -z now to what it does by
# default), for the processor that the package is for. The source
# directory is where they are asked for, so that the file prefix map that
# they carry makes the sources' paths relative. dpkg-buildflags leaves that
# map out where the path holds a character beyond [-+:.0-9a-zA-Z~/_] (a
# space, a non-ASCII letter, @), and does not map a build tree elsewhere:
# the source and build directories are mapped here too, the build
# directory's map given last so that the compiler tries it first, and the
# paths never reach the debugging information, which the program's build ID
# is taken over before it is stripped.
function(pointer_table_demo_distribution_flags target)
  find_program(POINTER_TABLE_DEMO_DPKG_BUILDFLAGS dpkg-buildflags)
  mark_as_advanced(POINTER_TABLE_DEMO_DPKG_BUILDFLAGS)
  if(NOT POINTER_TABLE_DEMO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "POINTER_TABLE_DEMO_DISTRIBUTION_FLAGS needs dpkg-buildflags, "
      "which was not found (on Debian: the package dpkg-dev).")
  endif()
  set(environment DEB_BUILD_MAINT_OPTIONS=hardening=+all)
  if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    list(APPEND environment DEB_HOST_ARCH=${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  endif()
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${environment} ${POINTER_TABLE_DEMO_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${kind} ${flags})
  endforeach()
  target_compile_options(${target} INTERFACE ${CPPFLAGS} ${CXXFLAGS}
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
  target_link_options(${target} INTERFACE ${LDFLAGS})
endfunction()
