# Which compilers and tools the workflows build with, printed before any of
# them builds: those of the native workflows once they are installed, and
# those of the rest before any step that needs the rest begins. Debian's
# wine64 lies in /usr/lib/wine, off PATH.
#   show_tools native|rest
show_tools() {
	local tools tool path
	case $1 in
	native) tools=(gcc g++ clang clang++ gcov cmake ninja clang-tidy clang-format valgrind strace node) ;;
	rest) tools=(x86_64-w64-mingw32-g++-posix aarch64-linux-gnu-g++ wine64 qemu-aarch64 lintian) ;;
	*) echo "FAILED: show_tools $1: name native or rest" >&2; exit 1 ;;
	esac
	for tool in "${tools[@]}"; do
		path=$(PATH=$PATH:/usr/lib/wine command -v "$tool") || { echo "FAILED: $tool is not installed" >&2; exit 1; }
		echo "$tool: $path, $("$path" --version 2>&1 | head -n 1)"
	done
}
