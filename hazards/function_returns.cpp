// Reads an integer through the table after the function that owned it has
// returned: its frame is gone, and the next call may reuse the memory.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

static void append_a_local()
{
	const std::int32_t a = stored::number;
	append_pointer(&a);
}

int main()
{
	append_a_local();
	const auto *b2 = static_cast<const std::int32_t *>(get_pointer(0));
	std::printf("%d\n", *b2);
	return 0;
}
