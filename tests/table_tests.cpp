// The whole program is compiled into these tests, its main renamed to
// run_demonstration, so that they see the table as the program declares it.
int run_demonstration();
#include "main.cpp"

#include "build_config.hpp"
#include "expected_output.hpp"
#include "skip.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

using pointer_table::capacity;
using table_contents = std::array<const void *, capacity>;

// The guard's lines, for the program's capacity.
std::string full_table_line()
{
	return "append_pointer: table is full (" + std::to_string(capacity) +
	    " addresses)";
}

std::string outside_line(std::int32_t position)
{
	return "get_pointer: position " + std::to_string(position) +
	    " is outside 0 to " + std::to_string(capacity - 1);
}

table_contents contents() noexcept
{
	table_contents c{};
	std::copy(std::begin(pointer_table::pointer_array),
	    std::end(pointer_table::pointer_array), c.begin());
	return c;
}

// The table as the process started, taken before any test changes it.
const table_contents contents_at_start = contents();
const std::int32_t index_at_start = pointer_table::index;

// Every test starts from the table as a new process has it. The table
// outlives every test, so what a test appends has static storage: an
// address left in it never dangles.
class PointerTable : public testing::Test {
    protected:
	void SetUp() override
	{
		std::fill(std::begin(pointer_table::pointer_array),
		    std::end(pointer_table::pointer_array), nullptr);
		pointer_table::index = 0;
	}
};

void fill_to_capacity()
{
	while (pointer_table::index < capacity) {
		append_pointer(nullptr);
	}
}

TEST_F(PointerTable, StartsEmptyWithEveryPositionNull)
{
	EXPECT_EQ(index_at_start, 0);
	EXPECT_EQ(contents_at_start, table_contents{});
	for (std::int32_t i = 0; i < capacity; ++i) {
		EXPECT_EQ(get_pointer(i), nullptr) << "position " << i;
	}
}

TEST_F(PointerTable, ReadsBackAddressesOfDifferentTypesByPositionInOrder)
{
	const char *text = "text";
	static const double number = 2.5;
	append_pointer(text);
	append_pointer(&number);

	EXPECT_EQ(pointer_table::index, 2);
	EXPECT_EQ(static_cast<const char *>(get_pointer(0)), text);
	EXPECT_EQ(*static_cast<const double *>(get_pointer(1)), 2.5);
	EXPECT_EQ(get_pointer(2), nullptr);
}

TEST_F(PointerTable, AppendingNullFillsAPositionAndStillAdvances)
{
	static const int x = 1;
	append_pointer(nullptr);
	append_pointer(&x);

	EXPECT_EQ(pointer_table::index, 2);
	EXPECT_EQ(get_pointer(0), nullptr);
	EXPECT_EQ(get_pointer(1), &x);
}

TEST_F(PointerTable, AppendingOneAddressTwiceFillsTwoPositions)
{
	static const int x = 1;
	append_pointer(&x);
	append_pointer(&x);

	EXPECT_EQ(pointer_table::index, 2);
	EXPECT_EQ(get_pointer(0), &x);
	EXPECT_EQ(get_pointer(1), &x);
}

TEST_F(PointerTable, ReadingChangesNothing)
{
	static const int x = 1;
	append_pointer(&x);
	const table_contents before = contents();

	EXPECT_EQ(get_pointer(0), &x);
	EXPECT_EQ(get_pointer(0), &x);
	EXPECT_EQ(get_pointer(5), nullptr);
	EXPECT_EQ(pointer_table::index, 1);
	EXPECT_EQ(contents(), before);
}

TEST_F(PointerTable, LastAppendFillsTheLastPosition)
{
	static const std::array<int, capacity> values{};
	for (const int &v : values) {
		append_pointer(&v);
	}

	EXPECT_EQ(pointer_table::index, capacity);
	for (std::int32_t i = 0; i < capacity; ++i) {
		EXPECT_EQ(
		    get_pointer(i), &values.at(static_cast<std::size_t>(i)))
		    << "position " << i;
	}
}

// The width of an address and the byte order that the program file
// records in its header: ELF's class and data, PE's optional header (PE32
// or PE32+, always little-endian), Mach-O's magic number.
struct file_target {
	std::size_t address_bytes = 0;
	bool big_endian = false;
	std::string format;
};

file_target target_of_file(const char *path)
{
	std::ifstream in(path, std::ios::binary);
	const std::string h(std::istreambuf_iterator<char>(in), {});
	// The byte at <at>, 0 past the end of the file.
	const auto byte = [&h](std::size_t at) -> std::uint32_t {
		return at < h.size() ? static_cast<unsigned char>(h[at]) : 0U;
	};
	// The 4 bytes at <at>, little-endian.
	const auto word = [&byte](std::size_t at) -> std::uint32_t {
		return byte(at) | byte(at + 1) << 8U | byte(at + 2) << 16U |
		    byte(at + 3) << 24U;
	};
	file_target t;
	if (h.rfind("\x7f"
	            "ELF",
	        0) == 0) {
		t.format = "ELF";
		t.address_bytes = byte(4) == 1 ? 4U : byte(4) == 2 ? 8U : 0U;
		t.big_endian = byte(5) == 2;
	} else if (h.rfind("MZ", 0) == 0) {
		// "PE\0\0", the COFF header's 20 bytes, the optional header's
		// magic.
		const std::size_t pe = word(0x3c);
		if ((word(pe) & 0xffffU) == ('P' | 'E' << 8U)) {
			t.format = "PE";
			const std::uint32_t magic =
			    byte(pe + 24) | byte(pe + 25) << 8U;
			t.address_bytes = magic == 0x10bU ? 4U
			    : magic == 0x20bU             ? 8U
			                                  : 0U;
		}
	} else {
		const std::uint32_t le = word(0);
		const std::uint32_t be =
		    byte(3) | byte(2) << 8U | byte(1) << 16U | byte(0) << 24U;
		for (const std::uint32_t magic : {le, be}) {
			if (magic == 0xfeedfaceU || magic == 0xfeedfacfU) {
				t.format = "Mach-O";
				t.address_bytes =
				    magic == 0xfeedfacfU ? 8U : 4U;
				t.big_endian = magic == be;
			}
		}
	}
	return t;
}

// A slot holds an address of the target's, whatever its width: 4 bytes
// on a 32-bit processor, 8 on a 64-bit one; and the code runs in the byte
// order of the program that the build made, as that program's file header
// records them (checks/elf_header.cmake holds the header to the table of
// architectures). The run says which it saw.
TEST(Target, SlotsAreAsWideAsItsAddressesInItsByteOrder)
{
	const std::uint32_t one = 1;
	unsigned char first_byte = 0;
	std::memcpy(&first_byte, &one, 1);
	const bool big_endian = first_byte == 0;
	const file_target program = target_of_file(demo_program);
	std::printf("slots of %zu bytes, %s-endian; %s: %s, %zu-byte "
	            "addresses, %s-endian\n",
	    sizeof pointer_table::pointer_array[0],
	    big_endian ? "big" : "little", demo_program, program.format.c_str(),
	    program.address_bytes, program.big_endian ? "big" : "little");

	ASSERT_FALSE(program.format.empty())
	    << demo_program << " is neither ELF, PE nor Mach-O";
	EXPECT_EQ(sizeof pointer_table::pointer_array[0], sizeof(void *));
	EXPECT_EQ(sizeof(void *), program.address_bytes);
	EXPECT_EQ(big_endian, program.big_endian);
}

// The table is compiled as the C++ standard that the build asked for, not
// as an older one that a compiler without it falls back to. Each standard's
// __cplusplus lies from its own value up to the next one's (a compiler's
// draft of C++23 says 202100 or 202101). The run says what it saw.
TEST(Build, CompilesTheTableAsTheStandardAskedFor)
{
#ifdef _MSVC_LANG
	constexpr long seen = _MSVC_LANG; // cl's __cplusplus stays 199711
#else
	constexpr long seen = __cplusplus;
#endif
	struct standard {
		int number;
		long from;
	};
	constexpr std::array<standard, 5> standards = {{{17, 201703L},
	    {20, 202002L}, {23, 202100L}, {26, 202400L}, {29, 202700L}}};
	std::printf("asked for C++%d, __cplusplus is %ld\n",
	    requested_cxx_standard, seen);
	std::size_t asked = 0;
	while (asked < standards.size() &&
	    standards.at(asked).number != requested_cxx_standard) {
		++asked;
	}
	ASSERT_LT(asked, standards.size())
	    << "no known value of __cplusplus for C++"
	    << requested_cxx_standard;
	EXPECT_GE(seen, standards.at(asked).from);
	if (asked + 1 < standards.size()) {
		EXPECT_LT(seen, standards.at(asked + 1).from);
	}
}

// The line must be the whole of what the program writes before it stops.
// (GoogleTest reads what a child wrote as text, so a newline is "\n" on
// Windows too.)
testing::Matcher<const std::string &> whole_error_output(
    const std::string &line)
{
	return {line + "\n"};
}

// The same, for a program that the guard stops: under qemu-user, the
// emulator then reports the signal on a line of its own.
testing::Matcher<const std::string &> whole_error_output_of_abort(
    const std::string &line)
{
	return {line + "\n" +
	    (emulator_reports_signal
	            ? "qemu: uncaught target signal 6 (Aborted) - core dumped\n"
	            : "")};
}

// The guard ends the program as std::abort() does: a POSIX process dies of
// SIGABRT, and a Windows one ends with status 3, with either C runtime.
bool ended_by_abort(int status)
{
#ifdef _WIN32
	return testing::ExitedWithCode(3)(status);
#else
	return testing::KilledBySignal(SIGABRT)(status);
#endif
}

using PointerTableGuardDeathTest = PointerTable;

TEST_F(PointerTableGuardDeathTest, AppendToAFullTableStopsTheProgram)
{
	fill_to_capacity();

	EXPECT_EXIT(append_pointer(nullptr), ended_by_abort,
	    whole_error_output_of_abort(full_table_line()));
}

// A failing case shows its name, not the bytes of its parameter.
template <typename Case, typename = decltype(Case::name)>
std::ostream &operator<<(std::ostream &os, const Case &c)
{
	return os << c.name;
}

struct outside_read {
	const char *name;
	std::int32_t position;
};

class ReadOutsideTheTableDeathTest
    : public PointerTable,
      public testing::WithParamInterface<outside_read> {};

TEST_P(ReadOutsideTheTableDeathTest, StopsTheProgramNamingThePosition)
{
	EXPECT_EXIT(get_pointer(GetParam().position), ended_by_abort,
	    whole_error_output_of_abort(outside_line(GetParam().position)));
}

INSTANTIATE_TEST_SUITE_P(PointerTableGuard, ReadOutsideTheTableDeathTest,
    testing::Values(outside_read{"MinusOne", -1},
        outside_read{"OnePastTheLast", capacity},
        outside_read{"Int32Max", std::numeric_limits<std::int32_t>::max()},
        outside_read{"Int32Min", std::numeric_limits<std::int32_t>::min()}),
    [](const testing::TestParamInfo<outside_read> &c) {
	    return std::string(c.param.name);
    });

// Makes standard output the write end of a pipe, so that the demonstration's
// output can be read back once it has closed standard output; returns the
// read end. The output is far smaller than a pipe holds. What this process
// has printed but not yet written (a re-executed death test's child starts
// by printing, and a stream on a pipe is fully buffered) is written first,
// or it would land in the pipe as if the demonstration had printed it.
int capture_standard_output()
{
	if (std::fflush(stdout) == EOF) {
		std::perror("cannot flush standard output");
		std::_Exit(1);
	}
	std::array<int, 2> fds{};
#ifdef _WIN32
	const bool made =
	    _pipe(fds.data(), 4096, _O_BINARY | _O_NOINHERIT) == 0 &&
	    _dup2(fds[1], 1) == 0 && _close(fds[1]) == 0;
#else
	const bool made =
	    pipe(fds.data()) == 0 && dup2(fds[1], 1) == 1 && close(fds[1]) == 0;
#endif
	if (!made) {
		std::perror("cannot capture standard output");
		std::_Exit(1);
	}
	return fds[0];
}

std::string read_to_end(int fd)
{
	std::string data;
	std::array<char, 256> buffer{};
	for (;;) {
#ifdef _WIN32
		const int got = _read(fd, buffer.data(),
		    static_cast<unsigned int>(buffer.size()));
#else
		const ssize_t got = read(fd, buffer.data(), buffer.size());
#endif
		if (got <= 0) {
			return data;
		}
		data.append(buffer.data(), static_cast<std::size_t>(got));
	}
}

// The demonstration prints to standard output and then closes it, so it
// runs in a process of its own. That process reports, as one line on
// standard error, how the run ended, what it left in the table and what it
// printed; the test compares the line as a whole. It ends with _Exit, so
// that nothing of the test process's own is torn down twice.
[[noreturn]] void run_demonstration_and_report()
{
	const int output = capture_standard_output();
	const int status = run_demonstration();
	const std::string printed = read_to_end(output);

	bool rest_null = true;
	for (std::int32_t i = 2; i < capacity; ++i) {
		rest_null = rest_null && get_pointer(i) == nullptr;
	}
	// Position 1 held a local of the demonstration, which is gone: its
	// address may be compared but not read.
	std::fprintf(stderr,
	    "status %d, index %d, position 0 \"%s\", position 1 %s, "
	    "positions from 2 on %s, printed \"%s\"\n",
	    status, pointer_table::index,
	    static_cast<const char *>(get_pointer(0)),
	    get_pointer(1) != nullptr ? "set" : "null",
	    rest_null ? "null" : "not all null", printed.c_str());
	std::_Exit(0);
}

// The demonstration's output, as it reads it from the table. It writes into
// a pipe, which the C runtime keeps in binary mode: "\n" on Windows too.
const std::string &printed_by_demonstration()
{
	static const std::string text =
	    read_expected_output(expected_output_file);
	return text;
}

// TEXT with its one FROM replaced by TO; a text without FROM is an error in
// the expected output, not a passing test.
std::string replaced(
    std::string text, const std::string &from, const std::string &to)
{
	const std::size_t at = text.find(from);
	if (at == std::string::npos ||
	    text.find(from, at + 1) != std::string::npos) {
		throw std::invalid_argument(
		    "not exactly one \"" + from + "\" in \"" + text + "\"");
	}
	return text.replace(at, from.size(), to);
}

using Demonstration = PointerTable;

TEST_F(Demonstration, LeavesTheTextAtPositionZeroAndTheIntegerAtPositionOne)
{
	EXPECT_EXIT(run_demonstration_and_report(), testing::ExitedWithCode(0),
	    whole_error_output("status 0, index 2, "
	                       "position 0 \"some data!\", position 1 set, "
	                       "positions from 2 on null, printed \"" +
	        printed_by_demonstration() + "\""));
}

// Addresses appended before the demonstration runs hold positions 0 and 1,
// so its output shows whether it prints through the table or around it.
TEST_F(Demonstration, PrintsWhatItReadsFromTheTable)
{
	static const std::int32_t other_number = 42;
	append_pointer("another text");
	append_pointer(&other_number);
	const std::string printed =
	    replaced(replaced(printed_by_demonstration(), "=10", "=42"),
	        "some data!", "another text");

	EXPECT_EXIT(run_demonstration_and_report(), testing::ExitedWithCode(0),
	    whole_error_output("status 0, index 4, "
	                       "position 0 \"another text\", position 1 set, "
	                       "positions from 2 on not all null, printed \"" +
	        printed + "\""));
}

// Whether this run must be strict: the build is one of this project's
// workflows and the run is under CI, its environment's CI read as CMake
// reads a boolean (not one of CMake's false constants). It is read from the
// run, not from the build's strictness, which is what the test proves (as
// tests/checks/strict_run.cmake does for the scripts).
bool strict_run()
{
	const char *ci = std::getenv("CI");
	if (*workflow == '\0' || ci == nullptr) {
		return false;
	}
	std::string value(ci);
	std::transform(value.begin(), value.end(), value.begin(),
	    [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
	const std::string suffix = "-NOTFOUND";
	const bool notfound = value.size() >= suffix.size() &&
	    value.compare(
	        value.size() - suffix.size(), suffix.size(), suffix) == 0;
	for (const char *off :
	    {"", "0", "OFF", "NO", "FALSE", "N", "IGNORE", "NOTFOUND"}) {
		if (value == off) {
			return false;
		}
	}
	return !notfound;
}

// The skip policy shows that it is on for GoogleTest tests: where the run
// must be strict, this test, which no list expects to skip, runs with
// POINTER_TABLE_DEMO_SKIP_FORBIDDEN set, and giving a reason to skip fails
// the test that gives it; elsewhere the variable is not set, and a reason
// fails nothing.
TEST(SkipPolicy, AppliesToAGoogleTestThatSkips)
{
	const bool strict = strict_run();
	ASSERT_EQ(
	    std::getenv("POINTER_TABLE_DEMO_SKIP_FORBIDDEN") != nullptr, strict)
	    << "the skip policy should forbid this test to skip exactly where "
	       "the run is one of this project's workflows under CI (workflow "
	       "\""
	    << workflow << "\")";
	if (strict) {
		EXPECT_NONFATAL_FAILURE(
		    skip_reason("the canary's reason"), "may not skip");
	} else {
		EXPECT_EQ(
		    skip_reason("the canary's reason"), "the canary's reason");
	}
}

} // namespace
