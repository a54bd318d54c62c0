// Reads position 2 after two appends. It lies inside the capacity, so the
// guard lets it through, but no append has reached it: the table gives a
// null pointer, and reading through that is undefined behaviour.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	const std::int32_t a = stored::number;
	append_pointer(stored::text);
	append_pointer(&a);

	const auto *b2 = static_cast<const std::int32_t *>(get_pointer(2));
	std::printf("%d\n", *b2);
	return 0;
}
