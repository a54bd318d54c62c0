# pointer_table_demo_release_date(<variable> <trailer>): sets <variable>
# to the ISO date (yyyy-mm-dd) of a Debian changelog entry's trailer line
# (" -- Name <address>  Day, dd Mon yyyy hh:mm:ss +zzzz"), whose day may be
# written with one digit or two, a leading zero too (as dch writes it), or
# to "" where the line is not such a trailer.
function(pointer_table_demo_release_date variable trailer)
  set(${variable} "" PARENT_SCOPE)
  if(NOT trailer MATCHES "^ -- [^;]*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    return()
  endif()
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month EQUAL -1)
    return()
  endif()
  math(EXPR month "${month} + 1")
  # The day as a number, whatever its leading zero, then two digits.
  string(REGEX REPLACE "^0" "" day "${CMAKE_MATCH_1}")
  if(NOT day MATCHES "^[1-9][0-9]?$" OR day GREATER 31)
    return()
  endif()
  foreach(part IN ITEMS month day)
    if(${part} LESS 10)
      set(${part} 0${${part}})
    endif()
  endforeach()
  set(${variable} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
