# pointer_table_demo_distribution_flags(<interface target>): builds what
# links <interface target> as Debian builds its packages, with the flags that dpkg-buildflags gives (its
# hardening, every feature of it on, which adds -z now to what it does by
# default), for the processor that the package is for. The source
# directory is where they are asked for, so that the file prefix map that
# they carry makes the sources' paths relative, wherever they lie.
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
  target_compile_options(${target} INTERFACE ${CPPFLAGS} ${CXXFLAGS})
  target_link_options(${target} INTERFACE ${LDFLAGS})
endfunction()
