// Reads an integer through the table after it was deleted: the table owns
// nothing and is not told.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	const auto *a = new std::int32_t(stored::number);
	append_pointer(a);
	delete a;

	const auto *b2 = static_cast<const std::int32_t *>(get_pointer(0));
	std::printf("%d\n", *b2);
	return 0;
}
