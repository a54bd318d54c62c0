// Reads an integer through the table after the block that owned it has
// ended: the address is still in the table, the integer is gone.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	{
		const std::int32_t a = stored::number;
		append_pointer(&a);
	}
	const auto *b2 = static_cast<const std::int32_t *>(get_pointer(0));
	std::printf("%d\n", *b2);
	return 0;
}
