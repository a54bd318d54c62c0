// Stands in for a guard that ends the process with abort(): the guard's own
// line, then std::abort(). Under Wine it ends with status 3 and nothing more,
// as the real guard does, so only the trace can tell.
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
	std::abort();
}
