# The documents that the packages ship, and what their relative links lead
# to. README.md, LICENSE and docs/*.md are installed in the documentation
# directory as they lie in the sources; any other file or directory of the
# sources that a document links to (main.cpp, say) is installed, as its
# source, under examples/ there, Debian's place for examples, and the
# installed documents' links lead to it. Nothing of it is built: the
# programs of a folder linked to are never installed. A folder linked to
# may hold course/, the build of the examples on their own: its files are
# installed at the top of examples/, where they build that folder from a
# copy of the examples as the sources build it.
#
# pointer_table_demo_ship_documents(<documentation directory>)
include(${PROJECT_SOURCE_DIR}/cmake/relative_links.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/escape.cmake)
function(pointer_table_demo_ship_documents docdir)
  set(top ${PROJECT_SOURCE_DIR})
  pointer_table_demo_glob_escape(top_glob "${top}")
  file(GLOB documents "${top_glob}/docs/*.md")
  set(documents ${top}/README.md ${documents})
  set(shipped ${documents} ${top}/LICENSE)
  # Read here, they are read again when one changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${documents})
  set(written ${PROJECT_BINARY_DIR}/pointer_table_demo_documents)
  set(examples "")
  foreach(document IN LISTS documents)
    file(READ ${document} text)
    get_filename_component(dir ${document} DIRECTORY)
    file(RELATIVE_PATH below ${top} ${dir})
    relative_links("${text}" links)
    foreach(link IN LISTS links)
      string(REGEX MATCH "^([^#]*)(.*)$" parts "${link}")
      set(anchor "${CMAKE_MATCH_2}")
      cmake_path(ABSOLUTE_PATH CMAKE_MATCH_1 BASE_DIRECTORY ${dir} NORMALIZE
        OUTPUT_VARIABLE target)
      string(REGEX REPLACE "/$" "" target "${target}")
      if(target IN_LIST shipped)
        continue()
      endif()
      file(RELATIVE_PATH example ${top} ${target})
      if(example MATCHES "^\\.\\./" OR NOT EXISTS ${target})
        message(FATAL_ERROR "${document} links to ${link}, which is not a file of the sources")
      endif()
      list(APPEND examples ${example})
      file(RELATIVE_PATH installed ${top}/${below} ${top}/examples/${example})
      string(REPLACE "](${link})" "](${installed}${anchor})" text "${text}")
    endforeach()
    get_filename_component(name ${document} NAME)
    file(WRITE ${written}/${below}/${name}.new "${text}")
    file(COPY_FILE ${written}/${below}/${name}.new ${written}/${below}/${name} ONLY_IF_DIFFERENT)
    file(REMOVE ${written}/${below}/${name}.new)
  endforeach()

  set(mode PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  install(FILES ${written}/README.md ${top}/LICENSE DESTINATION ${docdir} ${mode})
  # The written copies of docs/*.md, found by directory, not by a pattern
  # that the path would be part of.
  set(docs "")
  foreach(document IN LISTS documents)
    get_filename_component(dir ${document} DIRECTORY)
    get_filename_component(name ${document} NAME)
    if(dir STREQUAL "${top}/docs")
      list(APPEND docs ${written}/docs/${name})
    endif()
  endforeach()
  install(FILES ${docs} DESTINATION ${docdir}/docs ${mode})
  # Each example once, a file within a directory that is one not again.
  list(REMOVE_DUPLICATES examples)
  foreach(example IN LISTS examples)
    set(within OFF)
    foreach(other IN LISTS examples)
      string(FIND "${example}" "${other}/" at)
      if(IS_DIRECTORY ${top}/${other} AND at EQUAL 0)
        set(within ON)
      endif()
    endforeach()
    if(within)
      continue()
    endif()
    get_filename_component(parent "examples/${example}" DIRECTORY)
    if(IS_DIRECTORY ${top}/${example})
      # Not a directory's own tests and checks, which run only within the
      # project's build: the examples are what the documents show.
      install(DIRECTORY ${top}/${example} DESTINATION ${docdir}/${parent}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        PATTERN tests EXCLUDE PATTERN checks EXCLUDE PATTERN course EXCLUDE)
      if(IS_DIRECTORY ${top}/${example}/course)
        install(DIRECTORY ${top}/${example}/course/ DESTINATION ${docdir}/examples
          FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
      endif()
    else()
      install(FILES ${top}/${example} DESTINATION ${docdir}/${parent} ${mode})
    endif()
  endforeach()
endfunction()
