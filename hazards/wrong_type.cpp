// Reads position 0, which holds the address of the program's text, placed
// one byte past a 4-byte boundary as any text may lie, as if it held the
// address of an integer. The cast compiles; the read is undefined behaviour,
// since no int32_t lives there, and the text is not aligned as one must be.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main
#include <string>

int main()
{
	constexpr auto length = std::char_traits<char>::length(stored::text);
	alignas(4) static char storage[1 + length + 1] = {'-'};
	append_pointer(std::strcpy(storage + 1, stored::text));
	const auto *n = static_cast<const std::int32_t *>(get_pointer(0));
	std::printf("%d\n", *n);
	return 0;
}
