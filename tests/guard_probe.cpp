// A program that goes past the table, for the tests that watch from outside
// how the guard ends a process: the whole program, its main renamed, and a
// main of its own. With "append" it appends one address more than the
// table holds; with "read" it reads the first position past the table;
// with "fill", it appends as "append" does, writing to standard output
// before each append how many went before it, so that the last number
// written is how many addresses the table took; with "table", it runs the
// demonstration and then writes to standard error what it left in the
// table: "index = N", and for each position "N address" or "N null"; the
// text's position with the text ("0 address \"some data!\""), which it
// still points to, and the integer's with what main set it to
// ("1 address a = 10"), since that local has ended and is not read again.
#include <cstdint>
#include <cstdio>
#include <cstring>

int run_demonstration();
#define main run_demonstration // NOLINT(cppcoreguidelines-macro-usage)
#include "main.cpp"
#undef main

int main(int argc, char **argv)
{
	// NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
	const char *mode = argc == 2 ? argv[1] : "";
	if (std::strcmp(mode, "table") == 0) {
		const int status = run_demonstration();
		std::fprintf(stderr, "index = %d\n", pointer_table::index);
		for (std::int32_t i = 0; i < pointer_table::capacity; ++i) {
			const void *p = get_pointer(i);
			if (p == nullptr) {
				std::fprintf(stderr, "%d null\n", i);
			} else if (i == 0) {
				std::fprintf(stderr, "%d address \"%s\"\n", i,
				    static_cast<const char *>(p));
			} else if (i == 1) {
				std::fprintf(stderr, "%d address a = %d\n", i,
				    stored::number);
			} else {
				std::fprintf(stderr, "%d address\n", i);
			}
		}
		return status;
	}
	if (std::strcmp(mode, "read") == 0) {
		get_pointer(pointer_table::capacity);
	}
	const bool fill = std::strcmp(mode, "fill") == 0;
	for (std::int32_t i = 0; i <= pointer_table::capacity; ++i) {
		if (fill) {
			std::printf("%d\n", i);
			std::fflush(stdout);
		}
		append_pointer(nullptr);
	}
	return 0;
}
