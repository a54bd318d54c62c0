#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A program-wide table of untyped addresses, filled in order and read back
// by position. It records neither the type nor the lifetime of what an
// address points to: whoever reads a position must know the type that was
// stored there, and the object must still be alive when it is read.
namespace pointer_table {
constexpr std::int32_t capacity = 10;
std::array<const void *, capacity> pointer_array{};
std::int32_t index = 0;
} // namespace pointer_table

// Past the last slot there is only memory that belongs to something else,
// so going beyond the capacity stops the program rather than touch it.
void append_pointer(const void *p)
{
	namespace t = pointer_table;
	if (t::index >= t::capacity) {
		std::fprintf(stderr,
		    "append_pointer: table is full (%d addresses)\n",
		    t::capacity);
		std::abort();
	}
	t::pointer_array[static_cast<std::size_t>(t::index++)] = p;
}

const void *get_pointer(std::int32_t i)
{
	namespace t = pointer_table;
	if (i < 0 || i >= t::capacity) {
		std::fprintf(stderr,
		    "get_pointer: position %d is outside 0 to %d\n", i,
		    t::capacity - 1);
		std::abort();
	}
	return t::pointer_array[static_cast<std::size_t>(i)];
}

int main()
{
	const char *s = "some data!";
	std::int32_t a = 10;
	std::int32_t *b = &a;

	append_pointer(s);
	append_pointer(b);

	// Position 0 holds the text and position 1 the integer; the table
	// itself cannot tell.
	const auto *s2 = static_cast<const char *>(get_pointer(0));
	const auto *b2 = static_cast<const std::int32_t *>(get_pointer(1));

	errno = 0;
	const bool printed =
	    std::printf("\n b2 arsebuli nishvneloba *b2=%d", *b2) >= 0 &&
	    std::printf("\n s2 masivia s2[]=%s\n", s2) >= 0;
	// Standard output is buffered, so a failed write may show only when it
	// is flushed, or with some C runtimes only in the stream's error flag.
	// Output that never arrives must not end in a status of success.
	if (!printed || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
		const int e = errno;
		std::fprintf(stderr,
		    "pointer_table_demo: cannot write standard output: %s\n",
		    e != 0 ? std::strerror(e) : "write error");
		return 1;
	}
	return 0;
}
