# Shows that needed_libraries.cmake reads Visual Studio's dumpbin, which no
# build here can run: the reader must take from dumpbin/dependents.txt, a
# program's "dumpbin /dependents" in the form that Microsoft documents, the
# DLLs it imports and those it delay-loads, each named exactly, in order,
# and nothing of the headings or the summary; with the CR LF line ends that
# dumpbin writes on Windows, and without.
#   cmake -P dumpbin_reading.cmake
include(${CMAKE_CURRENT_LIST_DIR}/library_names.cmake)
file(READ ${CMAKE_CURRENT_LIST_DIR}/dumpbin/dependents.txt text)
set(expected "KERNEL32.dll;api-ms-win-core-synch-l1-2-0.dll;USER32.dll")
string(REPLACE "\n" "\r\n" crlf "${text}")
set(failures "")
foreach(form IN ITEMS text crlf)
  library_names(names dumpbin "${${form}}")
  if(NOT names STREQUAL expected)
    string(APPEND failures "\n${form}: read \"${names}\", not \"${expected}\"")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the dumpbin reader misread dumpbin/dependents.txt:${failures}")
endif()
message(STATUS "read ${expected}")
