// Stands in for a guard that ends the process with abort(): the guard's own
// line, then std::abort(). Under Wine it ends with status 3 and nothing more,
// as the real guard does, so only the trace can tell.
#include <cstdio>
#include <cstdlib>

int main()
{
	std::fprintf(stderr, "append_pointer: table is full (10 addresses)\n");
	std::abort();
}
