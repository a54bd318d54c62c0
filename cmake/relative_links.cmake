# relative_links(<markdown text> <variable>): the relative links of the text,
# each as written between "](" and ")", anchor and all; links with a scheme
# (https:, mailto:) and those to an anchor of the same page are left out.
# The docs check and the install rules read the documents' links with it.
function(relative_links text variable)
  string(REGEX MATCHALL "\\]\\([^)]+\\)" links "${text}")
  # Without its brackets, so that the list splits where it should.
  string(REPLACE "](" "" links "${links}")
  set(relative "")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "\\)$" "" link "${link}")
    if(link MATCHES "^#" OR link MATCHES "^[a-z]+:")
      continue()
    endif()
    list(APPEND relative "${link}")
  endforeach()
  set(${variable} "${relative}" PARENT_SCOPE)
endfunction()
