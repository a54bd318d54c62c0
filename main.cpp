#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

// A program-wide table of untyped addresses, filled in order and read back
// by position. It records neither the type nor the lifetime of what an
// address points to: whoever reads a position must know the type that was
// stored there, and the object must still be alive when it is read. The
// program is this one file, so the table and its operations are its own
// (internal linkage): they meet no name of a program they are linked into.
namespace pointer_table {
constexpr std::int32_t capacity = 10;
static const void *pointer_array[capacity] = {};
static std::int32_t index = 0;
} // namespace pointer_table

// The integer is printed with %d, which takes an int.
static_assert(std::is_same_v<std::int32_t, int>,
    "std::int32_t must be int for printf's %d");

// Past the last slot there is only memory that belongs to something else,
// so a call beyond the capacity stops the program rather than touch it. The
// one line written before is all that the program says. On Windows, abort()
// would say more, as Microsoft documents it: Visual C++ 6.0's msvcrt.dll
// writes "abnormal program termination", the UCRT's debug runtime "abort()
// has been called", and its release runtime reports the fault to Windows
// Error Reporting (Wine's runtimes write nothing).
// Raising SIGABRT, whose default action is exit status 3 in every Microsoft
// runtime, says nothing.
[[noreturn]] static void stop_program()
{
#ifdef _WIN32
	std::raise(SIGABRT);
	std::_Exit(3); // only if something has made SIGABRT return
#else
	std::abort();
#endif
}

static void append_pointer(const void *p)
{
	namespace t = pointer_table;
	if (t::index >= t::capacity) {
		std::fprintf(stderr,
		    "append_pointer: table is full (%d addresses)\n",
		    t::capacity);
		stop_program();
	}
	t::pointer_array[t::index++] = p;
}

static const void *get_pointer(std::int32_t i)
{
	namespace t = pointer_table;
	if (i < 0 || i >= t::capacity) {
		std::fprintf(stderr,
		    "get_pointer: position %d is outside 0 to %d\n", i,
		    t::capacity - 1);
		stop_program();
	}
	return t::pointer_array[i];
}

static int cannot_write(const char *reason)
{
	std::fprintf(stderr,
	    "pointer_table_demo: cannot write standard output: %s\n", reason);
	return 1;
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

	// Standard output is buffered, so a failed write may show only when it
	// is flushed or closed, and with some C runtimes only in the stream's
	// error flag. Output that never arrives must not end in success.
	// The table keeps the address of a after main returns: every read of
	// it happens before then, while a lives.
	// NOLINTBEGIN(clang-analyzer-core.StackAddressEscape)
	if (std::printf("\n b2 arsebuli nishvneloba *b2=%d", *b2) < 0 ||
	    std::printf("\n s2 masivia s2[]=%s\n", s2) < 0 ||
	    std::fflush(stdout) == EOF) {
		return cannot_write(std::strerror(errno));
	}
	if (std::ferror(stdout) != 0) {
		return cannot_write("write error");
	}
	if (std::fclose(stdout) == EOF) {
		return cannot_write(std::strerror(errno));
	}
	return 0;
	// NOLINTEND(clang-analyzer-core.StackAddressEscape)
}
