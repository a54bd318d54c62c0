# The time that every entry of the packages carries: SOURCE_DATE_EPOCH where
# the environment sets it, otherwise the date of the sources
# (source_date.cmake). Included by the build, to stop at configure time, and
# by CPack before it makes each package (CPACK_PROJECT_CONFIG_FILE, through
# package_generators.cmake), where it sets CPACK_POINTER_TABLE_DEMO_TIME for
# reproducible_packages.cmake. A
# SOURCE_DATE_EPOCH that is not a date stops either, in one line, before
# anything is packaged.

# pointer_table_demo_package_time(<variable> <source date> <strict> <why none>)
# <why none> is source_date.cmake's reason, where the sources carry no date.
function(pointer_table_demo_package_time variable source_date strict missing)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": it "
        "must be a whole number of seconds since 1970-01-01 00:00 UTC, or not set.")
    endif()
    set(${variable} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
  elseif(source_date MATCHES "^[0-9]+$")
    set(${variable} "${source_date}" PARENT_SCOPE)
  else()
    set(level WARNING)
    if(strict)
      set(level FATAL_ERROR)
    endif()
    message(${level} "${missing} Without a date, the packages carry the time "
      "they are made, and their bytes differ each time.")
    string(TIMESTAMP now "%s" UTC)
    set(${variable} "${now}" PARENT_SCOPE)
  endif()
endfunction()

# CPack, unlike the build, has no project. The tools that it runs take the
# time too: MinGW-w64's strip, for one, writes the time into the .exe's
# header, SOURCE_DATE_EPOCH where it is set and the time of day otherwise.
if(NOT DEFINED PROJECT_NAME)
  pointer_table_demo_package_time(CPACK_POINTER_TABLE_DEMO_TIME
    "${CPACK_POINTER_TABLE_DEMO_SOURCE_DATE}" "${CPACK_POINTER_TABLE_DEMO_STRICT}"
    "${CPACK_POINTER_TABLE_DEMO_SOURCE_DATE_MISSING}")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_POINTER_TABLE_DEMO_TIME}")
endif()
