// Reads position 0, which holds the address of a text, as if it held the
// address of an integer. The cast compiles; the read is undefined
// behaviour, since no int32_t lives there, and the text need not be
// aligned as an int32_t must be.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	// The text starts one byte past a 4-byte boundary, as any text may.
	alignas(4) static const char storage[] = "-some data!";
	append_pointer(storage + 1);

	const auto *n = static_cast<const std::int32_t *>(get_pointer(0));
	std::printf("%d\n", *n);
	return 0;
}
