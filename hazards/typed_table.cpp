// The same two values in a table that knows their types: each slot is a
// std::variant of the pointer types that it may hold, so a read as the
// wrong type is refused (std::get_if gives null) instead of being
// undefined behaviour. What the slots hold still belongs to someone else:
// the table knows their types, not whether they are alive. It has as many
// slots as the program's table, whose declarations it takes from main.cpp,
// with that main renamed; main is then as it was for the rest of the file.
#pragma push_macro("main")
#undef main
#define main untyped_demonstration_main
int untyped_demonstration_main();
#include "main.cpp"
#pragma pop_macro("main")

#include <array>
#include <cstdint>
#include <cstdio>
#include <variant>

using slot = std::variant<std::monostate, const char *, const std::int32_t *>;

static std::array<slot, pointer_table::capacity> typed_array;
static std::size_t typed_index = 0;

static void append_typed(slot p)
{
	typed_array.at(typed_index++) = p;
}

int main()
{
	const char *s = stored::text;
	const std::int32_t a = stored::number;
	append_typed(s);
	append_typed(&a);

	const auto *s2 = std::get_if<const char *>(&typed_array.at(0));
	const auto *b2 = std::get_if<const std::int32_t *>(&typed_array.at(1));
	if (s2 == nullptr || b2 == nullptr) {
		return 1;
	}
	std::printf("\n b2 arsebuli nishvneloba *b2=%d", **b2);
	std::printf("\n s2 masivia s2[]=%s\n", *s2);

	// The read refused, and what the slot holds instead: std::get throws
	// where the slot holds no text.
	const std::size_t position = 0;
	const slot &p = typed_array.at(position);
	if (std::get_if<const std::int32_t *>(&p) != nullptr) {
		return 1;
	}
	std::printf("position %zu, which holds \"%s\", read as an integer: "
	            "refused\n",
	    position, std::get<const char *>(p));
	return 0;
}
