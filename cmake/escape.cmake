# Paths and other text put into a pattern, so that a path that holds c++,
# brackets, parentheses, $ or ^ is matched as the text it is.
#
# pointer_table_demo_regex_escape(<variable> <text>): <text> as a regular
# expression that matches it alone, each of its characters that CMake's
# regular expressions read as their own preceded by a backslash.
function(pointer_table_demo_regex_escape variable text)
  string(REGEX REPLACE "([].[*+?^$()|\\\\{}])" "\\\\\\1" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# pointer_table_demo_glob_escape(<variable> <path>): <path> as the literal
# start of a file(GLOB) expression, each of [, ], * and ? put in brackets
# of its own, where a glob reads it as itself. The path is normalized
# first: a glob finds nothing past a .. that follows such a bracket.
function(pointer_table_demo_glob_escape variable path)
  cmake_path(SET path NORMALIZE "${path}")
  if(path MATCHES "./$")
    string(REGEX REPLACE "/$" "" path "${path}")
  endif()
  string(REGEX REPLACE "([][*?])" "[\\1]" path "${path}")
  set(${variable} "${path}" PARENT_SCOPE)
endfunction()
