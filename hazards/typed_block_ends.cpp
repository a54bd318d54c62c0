// The typed table's slots, read after the block that owned the integer has
// ended: the slot knows that it holds the address of an int32_t, and the
// read as one is let through, but the integer is gone.
int demonstration_main();
#include "typed_table.cpp" // the typed table, its main renamed
#undef main

int main()
{
	{
		const std::int32_t a = stored::number;
		append_typed(&a);
	}
	const auto *b2 = std::get_if<const std::int32_t *>(&typed_array.at(0));
	if (b2 == nullptr) {
		return 1;
	}
	std::printf("%d\n", **b2);
	return 0;
}
