# Debian 12's release architectures that this project cross-builds, one an
# entry: Debian's name, the GNU triplet of its cross compilers
# (g++-<triplet>), CMake's processor name, qemu-user's program for it (""
# where the build host runs its programs itself), the width of an address
# in bytes, whether it is big-endian, and its programs' ELF header:
# e_machine, then the bits of e_flags that tell its ABI (and float ABI), as
# <e_machine>:<mask>=<value>. Read by linux-cross.cmake, by
# architectures.cmake and by the test that reads each program's header
# (tests/checks/elf_header.cmake).
set(pointer_table_demo_debian_architectures
  "arm64|aarch64-linux-gnu|aarch64|qemu-aarch64|8|OFF|183:0=0"
  "armel|arm-linux-gnueabi|armv5te|qemu-arm|4|OFF|40:0xff000600=0x05000200"
  "armhf|arm-linux-gnueabihf|armv7l|qemu-arm|4|OFF|40:0xff000600=0x05000400"
  "i386|i686-linux-gnu|i686||4|OFF|3:0=0"
  "mips64el|mips64el-linux-gnuabi64|mips64|qemu-mips64el|8|OFF|8:0xf000f620=0x80000000"
  "mipsel|mipsel-linux-gnu|mips|qemu-mipsel|4|OFF|8:0xf000f620=0x70001000"
  "ppc64el|powerpc64le-linux-gnu|ppc64le|qemu-ppc64le|8|OFF|21:0x3=0x2"
  "s390x|s390x-linux-gnu|s390x|qemu-s390x|8|ON|22:0=0")
