// Writes 99 through the address of a constant local. The table hands back
// a const void *, and const_cast takes the const away; a is a constant
// object, so the write is undefined behaviour. Unlike the constant text, a
// lies in writable memory: nothing stops the write, and the compiler,
// which knows that a is 10, prints 10 for it.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	const std::int32_t a = stored::number;
	append_pointer(&a);

	auto *b2 = const_cast<std::int32_t *>(
	    static_cast<const std::int32_t *>(get_pointer(0)));
	*b2 = 99;
	std::printf("a = %d, read through the table: %d\n", a, *b2);
	return 0;
}
