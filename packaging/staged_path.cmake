# staged_path(<variable> <directory>): where CPack has staged the installed
# <directory>, such as CMAKE_INSTALL_DOCDIR, for the package it is making: a
# relative directory lies under the packaging prefix, and an absolute one,
# which a packager may give, is taken as it is.
function(staged_path variable directory)
  if(IS_ABSOLUTE "${directory}")
    set(${variable} "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${directory}" PARENT_SCOPE)
  else()
    set(${variable}
      "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${directory}"
      PARENT_SCOPE)
  endif()
endfunction()
