# Which compilers and tools the workflows below build with.
show_tools() {
	local tool
	for tool in g++ clang++ x86_64-w64-mingw32-g++-posix aarch64-linux-gnu-g++ cmake ninja; do
		echo "$tool: $(command -v "$tool"), $("$tool" --version | head -n 1)"
	done
}
