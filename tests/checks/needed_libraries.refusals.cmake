# What needed_libraries.cmake must refuse (tests/cmake/refusals.cmake),
# reading what a tool printed of a program rather than a program:
#  - with the libraries that a build allows (ALLOWED), what objdump -p
#    printed of a program that needs more than those (DUMP, in objdump/:
#    C++'s runtime, as a program that did not link it statically needs it),
#    refused naming as extra exactly the libraries REFUSED (separated by
#    spaces), in the order that DUMP names them; an allowed list that let
#    any library of a kind by would pass it. The check ends its message
#    with the list, so the words end with a space: a further library named
#    would not match. The same text passes with those libraries allowed too.
#  - names that only begin or end as an allowed name does, which an
#    allowed pattern not matched against the whole name would let by;
#  - Visual Studio's dumpbin /dependents, which no build here can run, in
#    the form that Microsoft documents (dumpbin/dependents.txt), with CR LF
#    line ends and without: the DLLs that it imports and those that it
#    delay-loads, each exactly, and nothing of its headings or its summary.
#   -D "ALLOWED=<regex>" -D DUMP=<file in objdump/> -D "REFUSED=<names>"
if(DEFINED DUMP)
  separate_arguments(refused UNIX_COMMAND "${REFUSED}")
  list(JOIN refused ";" named)
  set(also "${ALLOWED}")
  foreach(name IN LISTS refused)
    string(REGEX REPLACE "[.+]" "\\\\\\0" name "${name}")
    string(APPEND also "|${name}")
  endforeach()
  passes("what objdump printed of that program, with those libraries allowed too"
    SCRIPT -D OBJDUMP=objdump -D PROGRAM=${DUMP} -D DUMP=${here}/objdump/${DUMP}
      -D "ALLOWED=${also}")
  refuses("what objdump printed of a program that needs more than its build allows (${DUMP})"
    SAYING "also needs: ${named} "
    SCRIPT -D OBJDUMP=objdump -D PROGRAM=${DUMP} -D DUMP=${here}/objdump/${DUMP}
      -D "ALLOWED=${ALLOWED}")
endif()

file(WRITE ${work}/near_names.txt "Dynamic Section:\n  NEEDED               libc.so.6.1\n"
  "  NEEDED               glibc.so.6\n  NEEDED               libc.so.6\n")
refuses("names that only begin or end as libc.so.N does" SAYING "also needs: libc.so.6.1;glibc.so.6 "
  SCRIPT -D OBJDUMP=objdump -D PROGRAM=near_names -D DUMP=${work}/near_names.txt
    "-D ALLOWED=libc\\.so\\.[0-9]+")

file(READ ${here}/dumpbin/dependents.txt text)
string(REPLACE "\n" "\r\n" crlf "${text}")
file(WRITE ${work}/dependents-crlf.txt "${crlf}")
foreach(form IN ITEMS dumpbin/dependents.txt dependents-crlf.txt)
  set(dump ${here}/${form})
  if(NOT EXISTS ${dump})
    set(dump ${work}/${form})
  endif()
  set(read -D OBJDUMP=dumpbin -D PROGRAM=${form} -D DUMP=${dump})
  passes("dumpbin's ${form}, each of its DLLs allowed" SCRIPT ${read}
    "-D ALLOWED=kernel32\\.dll|api-ms-win-core-synch-l1-2-0\\.dll|user32\\.dll")
  refuses("dumpbin's ${form}, its delay-loaded DLL not allowed" SAYING "also needs: USER32.dll "
    SCRIPT ${read} "-D ALLOWED=kernel32\\.dll|api-ms-win-core-synch-l1-2-0\\.dll")
  refuses("dumpbin's ${form}, an imported DLL not allowed"
    SAYING "also needs: api-ms-win-core-synch-l1-2-0.dll "
    SCRIPT ${read} "-D ALLOWED=kernel32\\.dll|user32\\.dll")
endforeach()
