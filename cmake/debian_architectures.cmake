# Debian's release architectures that this project builds for, one line
# each, and everything that the build, the tests, CI's installs and the
# docs take from them. The first line names the columns; a reader asks for
# a fact by its column's name, so a fact is added as a column, in the
# header and on every line.
#
#   architecture   Debian's name; also the workflow's name for its skips
#   triplet        the GNU triplet of its cross compilers (the package
#                  g++-<triplet>) and of its libraries in /usr/<triplet>
#   processor      CMake's CMAKE_SYSTEM_PROCESSOR for it
#   runner         how its programs run on the build host: host (as they
#                  are), loader (through the target's own dynamic loader,
#                  on a processor that the host's runs itself) or the
#                  qemu-user program that emulates it (the package qemu-user)
#   signal_line    ON where the runner adds a line of its own to standard
#                  error when a signal that dumps core ends the program
#                  (qemu's "uncaught target signal"), OFF where it adds none
#   address_bytes  the width of an address
#   byte_order     little or big
#   workflow       the workflow that builds and tests it: test (the build
#                  host's own), arm64, or architecture (cmake -P
#                  cmake/architectures.cmake)
#   elf_header     its programs' ELF header: e_machine, then the bits of
#                  e_flags that tell its ABI (and float ABI), as
#                  <e_machine>:<mask>=<value>
#
# Read by linux-cross.cmake, architectures.cmake, cross_packages.cmake, the
# test that reads each program's header (tests/checks/elf_header.cmake)
# and the test that holds docs/platforms.md's table to this one.
set(pointer_table_demo_architecture_table
  "architecture triplet                 processor runner        signal_line address_bytes byte_order workflow     elf_header"
  "amd64        x86_64-linux-gnu        x86_64    host          OFF         8             little     test         62:0=0"
  "arm64        aarch64-linux-gnu       aarch64   qemu-aarch64  ON          8             little     arm64        183:0=0"
  "armel        arm-linux-gnueabi       armv5te   qemu-arm      ON          4             little     architecture 40:0xff000600=0x05000200"
  "armhf        arm-linux-gnueabihf     armv7l    qemu-arm      ON          4             little     architecture 40:0xff000600=0x05000400"
  "i386         i686-linux-gnu          i686      loader        OFF         4             little     architecture 3:0=0"
  "mips64el     mips64el-linux-gnuabi64 mips64    qemu-mips64el ON          8             little     architecture 8:0xf000f620=0x80000000"
  "mipsel       mipsel-linux-gnu        mips      qemu-mipsel   ON          4             little     architecture 8:0xf000f620=0x70001000"
  "ppc64el      powerpc64le-linux-gnu   ppc64le   qemu-ppc64le  ON          8             little     architecture 21:0x3=0x2"
  "riscv64      riscv64-linux-gnu       riscv64   qemu-riscv64  OFF         8             little     architecture 243:0x7=0x5"
  "s390x        s390x-linux-gnu         s390x     qemu-s390x    ON          8             big        architecture 22:0=0")

# pointer_table_demo_read_architectures()
# Reads the table into the caller's scope: pointer_table_demo_architectures,
# every architecture's name in the table's order;
# pointer_table_demo_architecture_facts, the columns' names; and for each
# architecture A and column C, pointer_table_demo_architecture_<A>_<C>.
# A line with more or fewer fields than the header, or a value that its
# column does not allow, stops with the line.
function(pointer_table_demo_read_architectures)
  set(rows ${pointer_table_demo_architecture_table})
  list(POP_FRONT rows header)
  string(REGEX MATCHALL "[^ ]+" columns "${header}")
  list(LENGTH columns width)
  set(allowed_signal_line "^(ON|OFF)$")
  set(allowed_address_bytes "^(4|8)$")
  set(allowed_byte_order "^(little|big)$")
  set(allowed_workflow "^(test|arm64|architecture)$")
  set(allowed_elf_header "^[0-9]+:(0x[0-9a-fA-F]+|0)=(0x[0-9a-fA-F]+|0)$")
  set(names "")
  foreach(row IN LISTS rows)
    string(REGEX MATCHALL "[^ ]+" fields "${row}")
    list(LENGTH fields count)
    if(NOT count EQUAL width)
      message(FATAL_ERROR "cmake/debian_architectures.cmake: ${count} fields "
        "where the header names ${width} (${header}): ${row}")
    endif()
    list(GET fields 0 name)
    # (list(FIND), not IN_LIST: a script run with -P may have no policies.)
    list(FIND names ${name} seen)
    if(NOT seen EQUAL -1)
      message(FATAL_ERROR "cmake/debian_architectures.cmake: ${name} is listed twice")
    endif()
    list(APPEND names ${name})
    foreach(column value IN ZIP_LISTS columns fields)
      if(DEFINED allowed_${column} AND NOT value MATCHES "${allowed_${column}}")
        message(FATAL_ERROR "cmake/debian_architectures.cmake: ${name}'s ${column} "
          "is ${value}, which does not match ${allowed_${column}}")
      endif()
      set(pointer_table_demo_architecture_${name}_${column} ${value} PARENT_SCOPE)
    endforeach()
  endforeach()
  set(pointer_table_demo_architectures ${names} PARENT_SCOPE)
  set(pointer_table_demo_architecture_facts ${columns} PARENT_SCOPE)
endfunction()
