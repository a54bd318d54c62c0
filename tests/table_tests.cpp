#include "program_under_test.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

using pointer_table::capacity;

// The table is program-wide and nothing empties it, so a scenario that needs
// the table as the process starts runs in a child process started afresh.
// The child ends with status 1 when any expectation in it failed.
template <typename Scenario> void expect_on_fresh_table(Scenario scenario)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
	    {
		    scenario();
		    std::exit(testing::Test::HasFailure() ? 1 : 0);
	    },
	    testing::ExitedWithCode(0), "");
}

void fill_to_capacity()
{
	while (pointer_table::index < capacity) {
		append_pointer(nullptr);
	}
}

TEST(PointerTable, StartsEmptyWithEveryPositionNull)
{
	expect_on_fresh_table([] {
		EXPECT_EQ(pointer_table::index, 0);
		for (std::int32_t i = 0; i < capacity; ++i) {
			EXPECT_EQ(get_pointer(i), nullptr) << "position " << i;
		}
	});
}

TEST(PointerTable, ReadsBackAddressesOfDifferentTypesByPositionInOrder)
{
	expect_on_fresh_table([] {
		const char *text = "text";
		const double number = 2.5;
		append_pointer(text);
		append_pointer(&number);

		EXPECT_EQ(pointer_table::index, 2);
		EXPECT_EQ(static_cast<const char *>(get_pointer(0)), text);
		EXPECT_EQ(*static_cast<const double *>(get_pointer(1)), 2.5);
		EXPECT_EQ(get_pointer(2), nullptr);
	});
}

TEST(PointerTable, AppendingNullFillsAPositionAndStillAdvances)
{
	expect_on_fresh_table([] {
		const int x = 1;
		append_pointer(nullptr);
		append_pointer(&x);

		EXPECT_EQ(pointer_table::index, 2);
		EXPECT_EQ(get_pointer(0), nullptr);
		EXPECT_EQ(get_pointer(1), &x);
	});
}

TEST(PointerTable, AppendingOneAddressTwiceFillsTwoPositions)
{
	expect_on_fresh_table([] {
		const int x = 1;
		append_pointer(&x);
		append_pointer(&x);

		EXPECT_EQ(pointer_table::index, 2);
		EXPECT_EQ(get_pointer(0), &x);
		EXPECT_EQ(get_pointer(1), &x);
	});
}

TEST(PointerTable, ReadingChangesNothing)
{
	expect_on_fresh_table([] {
		const int x = 1;
		append_pointer(&x);
		const auto before = pointer_table::pointer_array;

		EXPECT_EQ(get_pointer(0), &x);
		EXPECT_EQ(get_pointer(0), &x);
		EXPECT_EQ(get_pointer(5), nullptr);
		EXPECT_EQ(pointer_table::index, 1);
		EXPECT_EQ(pointer_table::pointer_array, before);
	});
}

TEST(PointerTable, TenthAppendFillsTheLastPosition)
{
	expect_on_fresh_table([] {
		std::array<int, capacity> values{};
		for (const int &v : values) {
			append_pointer(&v);
		}

		EXPECT_EQ(pointer_table::index, capacity);
		for (std::int32_t i = 0; i < capacity; ++i) {
			EXPECT_EQ(get_pointer(i),
			    &values.at(static_cast<std::size_t>(i)));
		}
	});
}

TEST(PointerTableGuardDeathTest, AppendToAFullTableStopsTheProgram)
{
	EXPECT_DEATH(
	    {
		    fill_to_capacity();
		    append_pointer(nullptr);
	    },
	    "append_pointer: table is full");
}

struct outside_read {
	const char *name;
	std::int32_t position;
	const char *message;
};

class ReadOutsideTheTableDeathTest
    : public testing::TestWithParam<outside_read> {};

TEST_P(ReadOutsideTheTableDeathTest, StopsTheProgramNamingThePosition)
{
	EXPECT_DEATH(get_pointer(GetParam().position), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(PointerTableGuard, ReadOutsideTheTableDeathTest,
    testing::Values(
        outside_read{"MinusOne", -1, "get_pointer: position -1 is outside"},
        outside_read{"Ten", capacity, "get_pointer: position 10 is outside"},
        outside_read{"Int32Max", std::numeric_limits<std::int32_t>::max(),
            "get_pointer: position 2147483647 is outside"},
        outside_read{"Int32Min", std::numeric_limits<std::int32_t>::min(),
            "get_pointer: position -2147483648 is outside"}),
    [](const testing::TestParamInfo<outside_read> &c) {
	    return std::string(c.param.name);
    });

TEST(Demonstration, LeavesTheTextAtPositionZeroAndTheIntegerAtPositionOne)
{
	expect_on_fresh_table([] {
		EXPECT_EQ(run_demonstration(), 0);

		EXPECT_EQ(pointer_table::index, 2);
		EXPECT_STREQ(
		    static_cast<const char *>(get_pointer(0)), "some data!");
		// The integer was a local of the demonstration and is gone: its
		// address is still held but must not be read.
		EXPECT_NE(get_pointer(1), nullptr);
		for (std::int32_t i = 2; i < capacity; ++i) {
			EXPECT_EQ(get_pointer(i), nullptr) << "position " << i;
		}
	});
}

std::string read_file(const std::string &path)
{
	std::ifstream in(path);
	return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Demonstration, PrintsWhatItReadsFromTheTable)
{
	// Addresses appended before the demonstration runs hold positions 0 and
	// 1, so its output shows whether it prints through the table.
	const std::string path =
	    testing::TempDir() + "demonstration_prints_through_table.txt";
	expect_on_fresh_table([&path] {
		const char *other_text = "another text";
		static const std::int32_t other_number = 42;
		append_pointer(other_text);
		append_pointer(&other_number);

		ASSERT_NE(std::freopen(path.c_str(), "w", stdout), nullptr);
		const int status = run_demonstration();
		std::fclose(stdout);
		const std::string printed = read_file(path);
		std::remove(path.c_str());
		// stdout is gone, so a mismatch is reported on stderr.
		const std::string expected =
		    "\n b2 arsebuli nishvneloba *b2=42"
		    "\n s2 masivia s2[]=another text\n";
		if (status != 0 || printed != expected) {
			std::fprintf(stderr, "status %d, printed \"%s\"\n",
			    status, printed.c_str());
			std::exit(1);
		}
	});
}

} // namespace
