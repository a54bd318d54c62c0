# Debian 12's release architectures that this project cross-builds, one an
# entry: Debian's name, the GNU triplet of its cross compilers
# (g++-<triplet>), CMake's processor name, qemu-user's program for it (""
# where the build host runs its programs itself), the width of an address
# in bytes, and whether it is big-endian. Read by linux-cross.cmake and by
# architectures.cmake.
set(pointer_table_demo_debian_architectures
  "arm64|aarch64-linux-gnu|aarch64|qemu-aarch64|8|OFF"
  "armel|arm-linux-gnueabi|armv5te|qemu-arm|4|OFF"
  "armhf|arm-linux-gnueabihf|armv7l|qemu-arm|4|OFF"
  "i386|i686-linux-gnu|i686||4|OFF"
  "mips64el|mips64el-linux-gnuabi64|mips64|qemu-mips64el|8|OFF"
  "mipsel|mipsel-linux-gnu|mips|qemu-mipsel|4|OFF"
  "ppc64el|powerpc64le-linux-gnu|ppc64le|qemu-ppc64le|8|OFF"
  "s390x|s390x-linux-gnu|s390x|qemu-s390x|8|ON")
