// A program that goes past the table, for the tests that watch from outside
// how the guard ends a Windows process: the whole program, its main renamed,
// and a main of its own. With "append" it appends an eleventh address; with
// "read" it reads position 10.
#include <cstdint>
#include <cstring>

int run_demonstration();
#define main run_demonstration // NOLINT(cppcoreguidelines-macro-usage)
#include "main.cpp"
#undef main

int main(int argc, char **argv)
{
	if (argc == 2 && std::strcmp(argv[1], "read") == 0) {
		get_pointer(pointer_table::capacity);
	}
	for (std::int32_t i = 0; i <= pointer_table::capacity; ++i) {
		append_pointer(nullptr);
	}
	return 0;
}
