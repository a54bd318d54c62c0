# What elf_header.cmake must refuse (tests/cmake/refusals.cmake): ELF
# headers written here, each a program's header for an entry of the table
# of architectures but for one field, each refused for that field, naming
# it; the same headers with that field right must pass. A check that
# compared a field with itself, or took it from the table, would pass them
# all.
set(TABLE ${SOURCE_DIR}/cmake/debian_architectures.cmake)
# CMake cannot write a NUL byte; printf, given each byte as an octal
# escape, can. The check runs for Linux programs, built on Linux.
if(NOT EXISTS /bin/sh)
  message(FATAL_ERROR "no /bin/sh to write the headers with")
endif()

# little_endian(<value> <size> <variable>): <value> as <size> bytes, the
# least significant first, appended to the list <variable>.
function(little_endian value size variable)
  set(bytes ${${variable}})
  math(EXPR value "${value}")
  foreach(i RANGE 1 ${size})
    math(EXPR byte "${value} & 0xff")
    math(EXPR value "${value} >> 8")
    list(APPEND bytes ${byte})
  endforeach()
  set(${variable} ${bytes} PARENT_SCOPE)
endfunction()

# write_header(<file> <class> <data> <machine> <flags>): a 64-byte ELF
# header of a position-independent executable: class 1 (32-bit) or 2
# (64-bit), data 1 (little-endian) or 2 (big-endian), e_machine and e_flags
# as given, each field at its offset for the class, in the byte order.
function(write_header file class data machine flags)
  if(class EQUAL 2)
    set(word 8)
    set(header_size 64)
    set(program_header_size 56)
    set(section_header_size 64)
  else()
    set(word 4)
    set(header_size 52)
    set(program_header_size 32)
    set(section_header_size 40)
  endif()
  # Each field: its value and its size.
  set(fields 0x464c457f:4 ${class}:1 ${data}:1 1:1 0:1 0:8 # e_ident (\x7fELF)
    3:2 ${machine}:2 1:4 # e_type (ET_DYN), e_machine, e_version
    0x1040:${word} ${header_size}:${word} 0x3000:${word} # e_entry, e_phoff, e_shoff
    ${flags}:4 ${header_size}:2 ${program_header_size}:2 9:2 # e_flags, e_ehsize, e_phentsize, e_phnum
    ${section_header_size}:2 30:2 29:2) # e_shentsize, e_shnum, e_shstrndx
  set(bytes "")
  set(at 0)
  foreach(field IN LISTS fields)
    string(REPLACE ":" ";" field "${field}")
    list(GET field 0 value)
    list(GET field 1 size)
    set(these "")
    little_endian(${value} ${size} these)
    # e_ident is bytes, in no byte order; the fields after it are in the
    # file's.
    if(data EQUAL 2 AND at GREATER_EQUAL 16)
      list(REVERSE these)
    endif()
    list(APPEND bytes ${these})
    math(EXPR at "${at} + ${size}")
  endforeach()
  while(at LESS 64)
    list(APPEND bytes 0)
    math(EXPR at "${at} + 1")
  endwhile()
  set(escapes "")
  foreach(byte IN LISTS bytes)
    math(EXPR high "${byte} >> 6")
    math(EXPR middle "(${byte} >> 3) & 7")
    math(EXPR low "${byte} & 7")
    string(APPEND escapes "\\${high}${middle}${low}")
  endforeach()
  execute_process(COMMAND /bin/sh -c "printf \"$1\" >\"$2\"" sh "${escapes}" "${file}"
    RESULT_VARIABLE status)
  file(SIZE "${file}" size)
  if(NOT status EQUAL 0 OR NOT size EQUAL 64)
    message(FATAL_ERROR "could not write the header ${file} (${status}, ${size} bytes)")
  endif()
endfunction()

# The cases: what the header is, the entry it is judged by, the header
# (class, data, machine, e_flags) that is right for the entry, the field that
# is wrong and its wrong value, and what the check must say of it.
set(cases
  "an x32 program, 32-bit for x86-64|amd64|2|1|62|0|class|1|addresses of 4 bytes, not the entry's 8"
  "a 64-bit program for 32-bit ARM|armhf|1|1|40|0x05000400|class|2|addresses of 8 bytes, not the entry's 4"
  "a big-endian MIPS64 program|mips64el|2|1|8|0x80000007|data|2|big-endian ON, not the entry's OFF"
  "a little-endian s390x program|s390x|2|2|22|0|data|1|big-endian OFF, not the entry's ON"
  "an AArch64 program|amd64|2|1|62|0|machine|183|machine 183, not the entry's 62"
  "an armel program, soft float|armhf|1|1|40|0x05000400|flags|0x05000200|e_flags 0x5000200, whose bits 0xff000600 are 0x5000200, not the entry's 0x5000400"
  "an armhf program, hard float|armel|1|1|40|0x05000200|flags|0x05000400|e_flags 0x5000400, whose bits 0xff000600 are 0x5000400, not the entry's 0x5000200"
  "an ELFv1 program for 64-bit POWER|ppc64el|2|1|21|0x2|flags|0x1|e_flags 0x1, whose bits 0x3 are 0x1, not the entry's 0x2")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 what)
  list(GET case 1 architecture)
  list(GET case 2 class)
  list(GET case 3 data)
  list(GET case 4 machine)
  list(GET case 5 flags)
  list(GET case 6 field)
  list(GET case 7 wrong)
  list(GET case 8 rejection)
  math(EXPR n "${n} + 1")
  write_header(${work}/right-${n} ${class} ${data} ${machine} ${flags})
  set(${field} ${wrong})
  write_header(${work}/wrong-${n} ${class} ${data} ${machine} ${flags})
  passes("${architecture}'s own header, for ${what}"
    SCRIPT -D PROGRAM=${work}/right-${n} -D ARCHITECTURE=${architecture} -D TABLE=${TABLE})
  refuses("${what} as ${architecture}'s" SAYING "${rejection}"
    SCRIPT -D PROGRAM=${work}/wrong-${n} -D ARCHITECTURE=${architecture} -D TABLE=${TABLE})
endforeach()
