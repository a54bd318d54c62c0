// Stands in for a guard that ends the process with exit(3): the guard's own
// line and status 3, as the real guard gives, but through exit(), which runs
// the atexit functions and flushes the streams on the way out.
#include <cstdio>
#include <cstdlib>

int main()
{
	std::fprintf(stderr, "append_pointer: table is full (10 addresses)\n");
	std::exit(3);
}
