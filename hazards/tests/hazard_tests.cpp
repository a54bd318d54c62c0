// Each hazard program (hazards/) run as a learner runs it: how it ends and
// the key words of what its tool reports. A case whose program stops
// showing its hazard (a dangling read made valid, a guard removed) fails.
// The program is compiled in, its main renamed, for its table's capacity.
#include <cstdint>
#include <cstdio>
#include <cstring>

int run_demonstration();
#define main run_demonstration // NOLINT(cppcoreguidelines-macro-usage)
#include "main.cpp"
#undef main

#include "build_config.hpp"
#include "expected_output.hpp"
#include "hazard_programs.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

// What a child that a sanitizer stops exits with.
constexpr int sanitizer_status = 1;

// How a program ends (run_program): the status that it exits with, or the
// signal that kills it, never one for the other.
struct ending {
	int exit_code;
	int signal;
};
constexpr ending exits(int status)
{
	return {status, 0};
}
constexpr ending killed_by(int signal)
{
	return {-1, signal};
}

// A check of what a program wrote to standard output.
using output_check = std::function<void(const std::string &out)>;

struct hazard_case {
	const char *name;
	const char *program;
	const char *asan_options; // the child's whole ASAN_OPTIONS
	ending ends;              // its status, or the signal that kills it
	// Each must appear in standard error; with none, standard error is
	// empty.
	std::vector<std::string> words;
	output_check out;
};

std::ostream &operator<<(std::ostream &os, const hazard_case &c)
{
	return os << c.name;
}

const char *path_of(const std::string &program)
{
	const auto *p =
	    std::find_if(std::begin(hazard_programs), std::end(hazard_programs),
	        [&](const hazard_program &h) { return program == h.name; });
	return p == std::end(hazard_programs) ? nullptr : p->path;
}

program_result run_hazard(const char *program, const char *asan_options)
{
	const char *path = path_of(program);
	if (path == nullptr) {
		ADD_FAILURE()
		    << "no hazard program " << program << " was built";
		return {};
	}
	launch l;
	l.args = {path};
	// The whole environment: a learner's own ASAN_OPTIONS must not decide.
	l.environment = std::vector<std::string>{
	    std::string("ASAN_OPTIONS=") + asan_options};
	return run_program(l);
}

bool is_a_number_line(const std::string &out)
{
	const std::size_t digits = out.find_first_not_of("-0123456789");
	return digits != 0 && digits != std::string::npos &&
	    out.substr(digits) == "\n";
}

void prints_nothing(const std::string &out)
{
	EXPECT_EQ(out, "");
}

// One line with a number, whatever the bytes read give.
void prints_a_number(const std::string &out)
{
	EXPECT_TRUE(is_a_number_line(out)) << "[" << out << "]";
}

output_check prints_exactly(const std::string &text)
{
	return [text](const std::string &out) { EXPECT_EQ(out, text); };
}

// A number, as another build of the same source prints it run alone: the
// same (same = true) or another.
output_check prints_as(const char *other, bool same)
{
	return [other, same](const std::string &out) {
		prints_a_number(out);
		const program_result r = run_hazard(other, "");
		EXPECT_TRUE(is_a_number_line(r.out))
		    << other << ": [" << r.out << "]";
		if (same) {
			EXPECT_EQ(out, r.out) << "unlike " << other;
		} else {
			EXPECT_NE(out, r.out) << "as " << other << " does";
		}
	};
}

// The program's own two lines, then the line of the refused read: the
// slot that it names must be the one that holds the text.
void prints_the_program_and_the_refused_read(const std::string &out)
{
	EXPECT_EQ(out,
	    read_expected_output(expected_output_file) +
	        "position 0, which holds \"some data!\", read as an integer: "
	        "refused\n");
}

// The guard's line for an append to a full table.
const std::string full_table_line = "append_pointer: table is full (" +
    std::to_string(pointer_table::capacity) + " addresses)\n";

// The table's picture with each address written as ADDRESS: where the
// addresses lie is the same from run to run, the addresses are not. The
// filled positions come first, then null up to the last.
std::string table_picture(
    const std::string &after, const std::vector<std::string> &filled)
{
	std::string picture = "after " + after + ", index " +
	    std::to_string(filled.size()) + ":\n";
	for (std::int32_t i = 0; i < pointer_table::capacity; ++i) {
		const auto at = static_cast<std::size_t>(i);
		picture += std::to_string(i) +
		    (at < filled.size() ? "  ADDRESS  " + filled.at(at)
		                        : "  null") +
		    "\n";
	}
	return picture;
}

void prints_the_table_in_its_regions(const std::string &out)
{
	const std::string seen =
	    std::regex_replace(out, std::regex("0x[0-9a-f]+"), "ADDRESS");
	EXPECT_EQ(seen,
	    table_picture("main's two appends",
	        {"the program's read-only data", "the stack"}) +
	        table_picture(
	            "a returned function's local and a deleted integer",
	            {"the program's read-only data", "the stack", "the stack",
	                "the heap"}))
	    << out;
}

const std::string halt = "AddressSanitizer: ";
const std::vector<hazard_case> cases = {
    // No tool here sees the type-access rule broken: AddressSanitizer lets
    // the read through, and the bytes of the text print as a number.
    {"WrongTypeUnderAddressSanitizer", "wrong_type", "", exits(0), {},
        prints_a_number},
    // UndefinedBehaviorSanitizer's alignment check alone sees that the
    // text is not where an int32_t may be.
    {"WrongTypeUnderTheAlignmentCheck", "wrong_type_alignment", "",
        exits(sanitizer_status),
        {"runtime error: load of misaligned address",
            "which requires 4 byte alignment"},
        prints_nothing},
    // The half written as an int16_t: as written, it changes the int32_t;
    // neither sanitizer says a word. The optimiser, which may assume that
    // an int16_t write leaves an int32_t as it was, prints another number,
    // unless it is told to drop that assumption.
    {"AliasingUnseenByTheSanitizers", "aliasing", "", exits(0), {},
        prints_a_number},
    {"AliasingChangesTheValueUnderTheOptimiser", "aliasing_optimised", "",
        exits(0), {}, prints_as("aliasing", false)},
    {"AliasingGivesTheValueAsWrittenWithoutTheRule",
        "aliasing_without_the_rule", "", exits(0), {},
        prints_as("aliasing", true)},
    // The second base's virtual function called through the first's: the
    // first's runs, and only UndefinedBehaviorSanitizer's vptr check sees it.
    {"ThroughTheWrongBaseCallsTheOthersFunction", "wrong_base", "", exits(0),
        {}, prints_exactly("the name\n")},
    {"ThroughTheWrongBaseUnderTheVptrCheck", "wrong_base_vptr", "",
        exits(sanitizer_status),
        {"runtime error: member call on address",
            "which does not point to an object of type 'labelled'"},
        prints_nothing},
    {"AfterItsBlockEnds", "block_ends", "", exits(sanitizer_status),
        {halt + "stack-use-after-scope"}, prints_nothing},
    // After a return, only with the runtime's option: the frame that held
    // the integer must be kept apart from the next call's.
    {"AfterItsFunctionReturnsUnseenWithoutTheOption", "function_returns", "",
        exits(0), {}, prints_a_number},
    {"AfterItsFunctionReturns", "function_returns",
        "detect_stack_use_after_return=1", exits(sanitizer_status),
        {halt + "stack-use-after-return"}, prints_nothing},
    {"AfterDelete", "after_delete", "", exits(sanitizer_status),
        {halt + "heap-use-after-free"}, prints_nothing},
    {"OfASlotNeverFilled", "unfilled_slot", "", exits(sanitizer_status),
        {"runtime error: load of null pointer"}, prints_nothing},
    // The guard's line, then abort(): the line that the program wrote to
    // its buffered standard output is lost.
    {"AppendBeyondTheCapacity", "eleventh_append", "", killed_by(SIGABRT),
        {full_table_line}, prints_nothing},
    // The text is in read-only memory: the system stops the write.
    {"WriteThroughConstCast", "const_write", "", killed_by(SIGSEGV), {},
        prints_nothing},
    // A constant local is in writable memory: nothing stops the write, and
    // the compiler, which knows the constant's value, still prints it.
    {"WriteThroughConstCastToAConstantLocal", "const_local", "", exits(0), {},
        prints_exactly("a = 10, read through the table: 99\n")},
    // The typed table refuses the wrong type, but not a dangling address:
    // its slot still holds the integer's address after its block ends.
    {"TypedTableRefusesTheWrongType", "typed_table", "", exits(0), {},
        prints_the_program_and_the_refused_read},
    {"TypedTableAfterItsBlockEnds", "typed_block_ends", "",
        exits(sanitizer_status), {halt + "stack-use-after-scope"},
        prints_nothing},
    {"TypedTableAfterItsBlockEndsUnchecked", "typed_block_ends_unchecked", "",
        exits(0), {}, prints_a_number},
    // The table as the process holds it: the text in the program's
    // read-only data, a on the stack, the slots never filled null; and
    // after a hazard, a dead frame's and a freed integer's addresses,
    // which still lie in the stack and the heap.
    {"TheTableSeenLive", "live_table", "", exits(0), {},
        prints_the_table_in_its_regions},
};

class Hazard : public testing::TestWithParam<hazard_case> {};

TEST_P(Hazard, EndsAsItsToolReports)
{
	const hazard_case &c = GetParam();

	const program_result r = run_hazard(c.program, c.asan_options);

	EXPECT_EQ(r.exit_code, c.ends.exit_code) << r.err;
	EXPECT_EQ(r.signal, c.ends.signal) << r.err;
	c.out(r.out);
	if (c.words.empty()) {
		EXPECT_EQ(r.err, "");
	}
	for (const std::string &w : c.words) {
		EXPECT_NE(r.err.find(w), std::string::npos)
		    << "no \"" << w << "\" in: " << r.err;
	}
}

INSTANTIATE_TEST_SUITE_P(Read, Hazard, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<hazard_case> &c) {
	    return std::string(c.param.name);
    });

// The guard's line is all that standard error holds.
TEST(Hazard, AppendBeyondTheCapacityWritesOnlyTheGuardsLine)
{
	const program_result r = run_hazard("eleventh_append", "");

	EXPECT_EQ(r.err, full_table_line);
}

// Every hazard program that the build makes is run by some case.
TEST(Hazard, EveryProgramHasACase)
{
	for (const hazard_program &h : hazard_programs) {
		const std::string name = h.name;
		EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
		    [&](const hazard_case &c) { return name == c.program; }))
		    << name << " is built but never run";
	}
}

} // namespace
