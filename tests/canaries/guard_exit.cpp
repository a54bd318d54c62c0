// Stands in for a guard that ends the process with exit(3): the guard's own
// line and status 3, as the real guard gives, but through exit(), which runs
// the atexit functions and flushes the streams on the way out.
// The line comes from the program's capacity: the program is compiled in,
// its main renamed.
#include <cstdio>
#include <cstdlib>

int run_demonstration();
#define main run_demonstration // NOLINT(cppcoreguidelines-macro-usage)
#include "main.cpp"
#undef main

int main()
{
	std::fprintf(stderr, "append_pointer: table is full (%d addresses)\n",
	    pointer_table::capacity);
	std::exit(3);
}
