// Writes an int32_t through slot 0, then its first two bytes as an int16_t
// through the same slot, and reads the int32_t back. No int16_t lives
// there: the second write breaks the type-access rule, and an optimiser
// may assume that it cannot change an int32_t. The object is not const, so
// taking the const of the table's address away to write is defined.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	std::int32_t n = 0;
	append_pointer(&n);

	auto *whole =
	    static_cast<std::int32_t *>(const_cast<void *>(get_pointer(0)));
	auto *half =
	    static_cast<std::int16_t *>(const_cast<void *>(get_pointer(0)));
	*whole = 1;
	*half = 2;
	std::printf("%d\n", *whole);
	return 0;
}
