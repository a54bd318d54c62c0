# Run by CPack once it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# Each package is unpacked and made again with everything that the builder
# could otherwise leak into its bytes fixed:
#  - modes: directories and the program 0755, every other file 0644, not
#    what the umask or the source files' modes made of them;
#  - owner and group root (0/0), not the user who builds (.deb, .tar.gz;
#    the .zip records no owner at all);
#  - every entry's time SOURCE_DATE_EPOCH, or without it the date of the
#    sources, read as UTC whatever TZ says (a .zip stores local time);
#  - entries sorted by name in the C locale, not in the file system's
#    directory order;
#  - the .deb's Installed-Size counted as dpkg-gencontrol counts it (a KiB
#    for each file's started KiB, one for each directory), not from the
#    file system's directory sizes; its Depends without the architecture
#    qualifier that dpkg-shlibdeps gives the target's libc in a cross build;
#    its control file ending in one newline, whichever CPack wrote it.
# The tools are GNU tar and gzip, Info-ZIP's zip, coreutils' touch and
# dpkg-deb, found when the build was configured.
#
# CPack says that each package was generated once this script has ended,
# whether or not it failed, and then copies it out of its staging area. So
# each is first moved aside, and only the package made again is put back:
# where anything here fails, CPack finds nothing to copy, reports that, and
# leaves no package.
set(packages "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  get_filename_component(staging ${package} DIRECTORY)
  set(aside ${staging}/as_cpack_made/${name})
  file(REMOVE_RECURSE ${aside})
  file(MAKE_DIRECTORY ${staging}/as_cpack_made)
  file(RENAME ${package} ${aside})
  list(APPEND packages "${package}|${aside}")
endforeach()

set(tools TAR GZIP ZIP TOUCH DPKG_DEB)
set(missing "")
foreach(tool IN LISTS tools)
  if(NOT CPACK_POINTER_TABLE_DEMO_${tool})
    list(APPEND missing ${tool})
  endif()
endforeach()

# SOURCE_DATE_EPOCH, or the sources' own date (package_time.cmake).
set(time "${CPACK_POINTER_TABLE_DEMO_TIME}")
if(NOT time MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no time for the packages' entries: '${time}'")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/escape.cmake)

# Every file and directory under DIR, sorted, with the modes fixed and the
# time set; RESULT is the list relative to DIR.
function(normalize_tree dir result)
  pointer_table_demo_glob_escape(glob "${dir}")
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${dir} "${glob}/*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${dir}/${entry} OR entry MATCHES "(^|/)bin/[^/]+$")
      file(CHMOD ${dir}/${entry} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
      file(CHMOD ${dir}/${entry} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
  endforeach()
  execute_process(COMMAND ${CPACK_POINTER_TABLE_DEMO_TOUCH} -h -d @${time} ${entries}
    WORKING_DIRECTORY ${dir} COMMAND_ERROR_IS_FATAL ANY)
  set(${result} "${entries}" PARENT_SCOPE)
endfunction()

# The one directory at the top of an unpacked archive.
function(top_directory dir result)
  pointer_table_demo_glob_escape(glob "${dir}")
  file(GLOB top LIST_DIRECTORIES true RELATIVE ${dir} "${glob}/*")
  list(LENGTH top count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one top directory in the archive, found: ${top}")
  endif()
  set(${result} ${top} PARENT_SCOPE)
endfunction()

# remake_<kind>(<CPack's package> <tree> <package to make>): the tree is
# where the package is unpacked.
function(remake_deb package tree output)
  get_filename_component(name ${output} NAME)
  execute_process(COMMAND ${CPACK_POINTER_TABLE_DEMO_DPKG_DEB} -R ${package} ${tree}
    COMMAND_ERROR_IS_FATAL ANY)
  normalize_tree(${tree} entries)
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    endif()
    if(IS_DIRECTORY ${tree}/${entry} OR IS_SYMLINK ${tree}/${entry})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${tree}/${entry} size)
      math(EXPR kib "${kib} + (${size} + 1023) / 1024")
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  # CPack leaves Depends out, with a warning, where dpkg-shlibdeps is
  # missing or finds nothing: a .deb that would install on a system
  # without the C library it needs.
  if(NOT control MATCHES "(^|\n)Depends: [^\n]*libc")
    message(FATAL_ERROR "${name} declares no dependency on the C library: "
      "dpkg-shlibdeps (on Debian: the package dpkg-dev) is missing or found "
      "nothing.")
  endif()
  string(REGEX REPLACE "(^|\n)Installed-Size: [0-9]+\n" "\\1Installed-Size: ${kib}\n"
    control "${control}")
  if(NOT control MATCHES "(^|\n)Architecture: ([a-z0-9-]+)\n")
    message(FATAL_ERROR "${name} names no Architecture:\n${control}")
  endif()
  string(REPLACE ":${CMAKE_MATCH_2} " " " control "${control}")
  # One newline at the end, as dpkg-gencontrol writes it: CPack 3.25 adds
  # an empty line after the last field, CPack 4 does not.
  string(REGEX REPLACE "\n+$" "\n" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  execute_process(COMMAND ${CPACK_POINTER_TABLE_DEMO_TOUCH} -h -d @${time} ${tree}/DEBIAN/control
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${time}
      ${CPACK_POINTER_TABLE_DEMO_DPKG_DEB} --root-owner-group --build ${tree} ${output}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(remake_tgz package tree output)
  top_directory(${tree} top)
  normalize_tree(${tree} entries)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CPACK_POINTER_TABLE_DEMO_TAR}
      --create --format=gnu --sort=name --owner=root:0 --group=root:0
      --mtime=@${time} --directory=${tree} ${top}
    COMMAND ${CPACK_POINTER_TABLE_DEMO_GZIP} -9 -n
    OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(remake_zip package tree output)
  normalize_tree(${tree} entries)
  list(JOIN entries "\n" listing)
  file(WRITE ${tree}.list "${listing}\n")
  # -X: no extra fields, which would carry the owner and more times.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C
      ${CPACK_POINTER_TABLE_DEMO_ZIP} -X -9 -q -@ ${output}
    INPUT_FILE ${tree}.list WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(entry IN LISTS packages)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 aside)
  if(missing)
    set(level WARNING)
    if(CPACK_POINTER_TABLE_DEMO_STRICT)
      set(level FATAL_ERROR)
    endif()
    message(${level} "${package} is left as CPack made it, and its bytes "
      "depend on the builder: no ${missing} was found when the build was "
      "configured (on Debian: the packages tar, gzip, zip, coreutils, dpkg).")
    file(RENAME ${aside} ${package})
    continue()
  endif()
  get_filename_component(name ${package} NAME)
  set(tree ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/reproducible/${name})
  set(remade ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/reproducible/made/${name})
  file(REMOVE_RECURSE ${tree} ${tree}.list ${remade})
  file(MAKE_DIRECTORY ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/reproducible/made)
  if(NOT name MATCHES "\\.deb$") # dpkg-deb unpacks a .deb itself
    file(MAKE_DIRECTORY ${tree})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${aside}
      WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(name MATCHES "\\.deb$")
    remake_deb(${aside} ${tree} ${remade})
  elseif(name MATCHES "\\.tar\\.gz$")
    remake_tgz(${aside} ${tree} ${remade})
  elseif(name MATCHES "\\.zip$")
    remake_zip(${aside} ${tree} ${remade})
  else()
    message(FATAL_ERROR "no rule to make ${name} reproducibly")
  endif()
  file(RENAME ${remade} ${package})
  message(STATUS "made reproducibly: ${package}")
endforeach()
