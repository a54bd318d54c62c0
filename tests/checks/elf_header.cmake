# Checks that PROGRAM, an ELF file, is built for the Debian architecture
# ARCHITECTURE as its entry in the table TABLE (debian_architectures.cmake)
# describes it: from the program's own header, its class (the width of an
# address), its byte order, its machine and the bits of e_flags that tell
# its ABI, such as ARM's hard- or soft-float. The table is read here, not
# handed over by the build, so that the build's own idea of the target
# cannot stand in for it.
#   cmake -D PROGRAM=... -D ARCHITECTURE=armhf -D TABLE=.../debian_architectures.cmake
#         -P elf_header.cmake
cmake_policy(VERSION 3.25)
include(${TABLE})
pointer_table_demo_read_architectures()
set(entry pointer_table_demo_architecture_${ARCHITECTURE})
if(NOT DEFINED ${entry}_elf_header)
  message(FATAL_ERROR "${TABLE} has no entry for ${ARCHITECTURE} with its ELF header")
endif()
set(address_bytes ${${entry}_address_bytes})
set(big_endian OFF)
if(${entry}_byte_order STREQUAL "big")
  set(big_endian ON)
endif()
set(header ${${entry}_elf_header})
if(NOT header MATCHES "^([0-9]+):(0x[0-9a-fA-F]+|0)=(0x[0-9a-fA-F]+|0)$")
  message(FATAL_ERROR "${ARCHITECTURE}'s ELF header in ${TABLE} is \"${header}\", "
    "not <e_machine>:<mask>=<value>")
endif()
set(machine ${CMAKE_MATCH_1})
math(EXPR mask "${CMAKE_MATCH_2}")
math(EXPR flags_meant "${CMAKE_MATCH_3}")

file(READ ${PROGRAM} bytes LIMIT 64 HEX)
string(LENGTH "${bytes}" length)
if(length LESS 104 OR NOT bytes MATCHES "^7f454c46")
  message(FATAL_ERROR "${PROGRAM} is not an ELF file")
endif()
# byte_at(<offset> <variable>): the byte at <offset>, as a number.
macro(byte_at offset variable)
  math(EXPR pointer_table_demo_at "${offset} * 2")
  string(SUBSTRING "${bytes}" ${pointer_table_demo_at} 2 pointer_table_demo_hex)
  math(EXPR ${variable} "0x${pointer_table_demo_hex}")
endmacro()
# number_at(<offset> <size> <variable>): the whole number of <size> bytes
# at <offset>, in the file's own byte order.
function(number_at offset size variable)
  set(value 0)
  foreach(i RANGE 1 ${size})
    if(data EQUAL 2) # big-endian: the first byte is the most significant
      math(EXPR at "${offset} + ${i} - 1")
    else()
      math(EXPR at "${offset} + ${size} - ${i}")
    endif()
    byte_at(${at} b)
    math(EXPR value "(${value} << 8) | ${b}")
  endforeach()
  set(${variable} ${value} PARENT_SCOPE)
endfunction()

byte_at(4 class) # 1: 32-bit, 2: 64-bit
byte_at(5 data) # 1: little-endian, 2: big-endian
number_at(18 2 e_machine)
if(class EQUAL 2)
  number_at(48 4 e_flags)
else()
  number_at(36 4 e_flags)
endif()
math(EXPR seen_bytes "${class} * 4")
set(seen_big_endian OFF)
if(data EQUAL 2)
  set(seen_big_endian ON)
endif()
math(EXPR flags_seen "${e_flags} & ${mask}")
math(EXPR e_flags_hex "${e_flags}" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR mask_hex "${mask}" OUTPUT_FORMAT HEXADECIMAL)
message(STATUS "${PROGRAM}: ELF class ${class} (${seen_bytes}-byte addresses), "
  "data ${data} (big-endian ${seen_big_endian}), machine ${e_machine}, flags ${e_flags_hex}")

set(wrong "")
if(NOT seen_bytes EQUAL address_bytes)
  string(APPEND wrong "\n  addresses of ${seen_bytes} bytes, not the entry's ${address_bytes}")
endif()
if((seen_big_endian AND NOT big_endian) OR (big_endian AND NOT seen_big_endian))
  string(APPEND wrong "\n  big-endian ${seen_big_endian}, not the entry's ${big_endian}")
endif()
if(NOT e_machine EQUAL machine)
  string(APPEND wrong "\n  machine ${e_machine}, not the entry's ${machine}")
endif()
if(NOT flags_seen EQUAL flags_meant)
  math(EXPR flags_seen_hex "${flags_seen}" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR flags_meant_hex "${flags_meant}" OUTPUT_FORMAT HEXADECIMAL)
  string(APPEND wrong "\n  e_flags ${e_flags_hex}, whose bits ${mask_hex} are ${flags_seen_hex}, "
    "not the entry's ${flags_meant_hex}")
endif()
if(wrong)
  message(FATAL_ERROR "${PROGRAM} is not built for ${ARCHITECTURE} as ${TABLE} has it:${wrong}")
endif()
