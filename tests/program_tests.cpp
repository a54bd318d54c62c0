#include "build_config.hpp"
#include "expected_output.hpp"
#include "run_program.hpp"
#include "scratch_directory.hpp"
#include "skip.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

#ifdef _WIN32
constexpr bool on_windows = true;
#else
constexpr bool on_windows = false;
#endif

// The console's text mode writes each newline as CR LF on Windows.
std::string with_native_newlines(const std::string &text)
{
	return on_windows ? with_crlf_newlines(text) : text;
}

const std::string &expected_output()
{
	static const std::string text =
	    with_native_newlines(read_expected_output(expected_output_file));
	return text;
}

std::string error_line(const std::string &reason)
{
	return with_native_newlines(
	    "pointer_table_demo: cannot write standard output: " + reason +
	    "\n");
}

std::string read_file(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), {}};
}

// A path in the test process's own scratch directory, with nothing there
// yet that an earlier test left.
std::string scratch_file(const std::string &name)
{
	const std::filesystem::path path = scratch_directory() / name;
	std::filesystem::remove(path);
	return path.string();
}

launch demo_with(std::vector<std::string> args)
{
	launch l;
	l.args.assign(test_emulator.begin(), test_emulator.end());
	l.args.emplace_back(demo_program);
	l.args.insert(l.args.end(), args.begin(), args.end());
	return l;
}

// A failing case shows its name, not the bytes of its parameter.
template <typename Case, typename = decltype(Case::name)>
std::ostream &operator<<(std::ostream &os, const Case &c)
{
	return os << c.name;
}

struct invocation {
	const char *name;
	std::vector<std::string> args;
	bool input_closed;
	std::optional<std::vector<std::string>> environment;
};

class ProgramRun : public testing::TestWithParam<invocation> {};

TEST_P(ProgramRun, PrintsExactlyTheTwoLinesAndExitsZero)
{
	launch l = demo_with(GetParam().args);
	l.input_closed = GetParam().input_closed;
	l.environment = GetParam().environment;

	const program_result r = run_program(l);

	EXPECT_EQ(r.out, expected_output());
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.exit_code, 0);
}

INSTANTIATE_TEST_SUITE_P(AnyInput, ProgramRun,
    testing::Values(invocation{"NoArguments", {}, false, std::nullopt},
        invocation{"OneArgument", {"x"}, false, std::nullopt},
        invocation{"SeveralArguments",
            {"--help", "-v", "some data!", "42", "-"}, false, std::nullopt},
        invocation{"ClosedStandardInput", {}, true, std::nullopt},
        invocation{"EmptyEnvironment", {}, false, std::vector<std::string>{}}),
    [](const testing::TestParamInfo<invocation> &c) {
	    return std::string(c.param.name);
    });

// The guard is reached only by builds that rename main (the table tests,
// the guard probe); the program itself never goes past the table. That the
// shipped build carries it too, whatever its type (it is no assertion that
// NDEBUG removes), shows in its bytes: the message of the append's guard,
// which depends on the program-wide count. (The read's guard may go: the
// program reads only at 0 and 1, and an optimiser can prove that it never
// fires there.)
TEST(Program, CarriesTheCapacityGuard)
{
	const std::string program = read_file(demo_program);
	ASSERT_FALSE(program.empty()) << "cannot read " << demo_program;
	EXPECT_NE(program.find("append_pointer: table is full (%d addresses)"),
	    std::string::npos)
	    << demo_program << " does not carry the append's guard";
}

// The cost test measures the C baseline against the program: it must print
// the same, or it measures another program.
TEST(Baseline, PrintsExactlyWhatTheProgramPrints)
{
	launch l;
	l.args.assign(test_emulator.begin(), test_emulator.end());
	l.args.emplace_back(printf_baseline_program);

	const program_result r = run_program(l);

	EXPECT_EQ(r.out, expected_output());
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.exit_code, 0);
}

struct failed_output {
	const char *name;
	output_target target;
	const char *reason;
};

class UnwritableOutput : public testing::TestWithParam<failed_output> {};

TEST_P(UnwritableOutput, ReportsTheReasonOnOneLineAndExitsOne)
{
	if (GetParam().target == output_target::full_device &&
	    !std::filesystem::exists("/dev/full")) {
		GTEST_SKIP() << skip_reason("this system has no /dev/full");
	}
	launch l = demo_with({});
	l.output = GetParam().target;
	// As a shell's trap '' PIPE leaves it: a write to a pipe that no one
	// reads fails like any other.
	l.sigpipe = sigpipe_action::ignore;

	const program_result r = run_program(l);

	EXPECT_EQ(r.err, error_line(GetParam().reason));
	EXPECT_EQ(r.exit_code, 1);
}

INSTANTIATE_TEST_SUITE_P(Program, UnwritableOutput,
    testing::Values(failed_output{"FullDevice", output_target::full_device,
                        "No space left on device"},
        failed_output{"ClosedStandardOutput", output_target::closed,
            closed_output_reason},
        failed_output{
            "BrokenPipe", output_target::broken_pipe, broken_pipe_reason}),
    [](const testing::TestParamInfo<failed_output> &c) {
	    return std::string(c.param.name);
    });

// With SIGPIPE at its default action, as a pipeline's programs usually
// start, a write to a pipe whose reader has gone ends the program by that
// signal, as it ends any filter: nothing is said on standard error. (Nor
// does qemu-user add a line, as it does for a signal that dumps core.)
// Windows has no SIGPIPE.
TEST(Program, EndsBySigpipeWhenNoOneReadsItsOutput)
{
#ifdef _WIN32
	GTEST_SKIP() << skip_reason("Windows has no SIGPIPE");
#else
	launch l = demo_with({});
	l.output = output_target::broken_pipe;
	l.sigpipe = sigpipe_action::terminate;

	const program_result r = run_program(l);

	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.signal, SIGPIPE);
	EXPECT_EQ(r.exit_code, -1);
#endif
}

// A Linux tool as the build found it: its path, or "" and why it is missing,
// naming what to install (also "" where it was not looked for, for a program
// that is not Linux's).
struct linux_tool {
	const char *name;
	const char *path;
	const char *missing;
};

// Why a Linux tool cannot examine the program in this build; empty if it can.
std::string why_tool_cannot_run(const linux_tool &tool)
{
	const std::string name = tool.name;
	if (!test_emulator.empty()) {
		return name +
		    " cannot look inside a program that runs under an emulator";
	}
	if (*tool.path == '\0') {
		return *tool.missing != '\0'
		    ? std::string(tool.missing)
		    : name + " examines Linux programs, and this one is not";
	}
	if (*instrumented != '\0') {
		return name +
		    " cannot judge an instrumented build: " + instrumented;
	}
	return "";
}

// strace may be installed where tracing is not permitted (in a container,
// or under a debugger); a trial run of the C baseline tells.
std::string why_strace_cannot_run()
{
	if (std::string why =
	        why_tool_cannot_run({"strace", strace_program, strace_missing});
	    !why.empty()) {
		return why;
	}
	launch l;
	l.args = {strace_program, "-qq", "-e", "trace=none", "-o",
	    scratch_file("strace-trial.txt"), printf_baseline_program};
	const program_result r = run_program(l);
	if (r.exit_code != 0) {
		return "strace cannot trace here: " + r.err;
	}
	return "";
}

// The program's output as it writes it with standard output unbuffered: a
// write for each printf, each of which begins with a newline; the last
// ends with one too.
std::vector<std::string> unbuffered_writes(const std::string &output)
{
	std::vector<std::string> writes;
	for (std::size_t at = 0; at < output.size();) {
		std::size_t next = output.find('\n', at + 1);
		if (next == std::string::npos || next + 1 == output.size()) {
			next = output.size();
		}
		writes.push_back(output.substr(at, next - at));
		at = next;
	}
	return writes;
}

struct traced_write {
	std::string data;
	long long result = 0;
	std::string error; // such as EIO, where the call failed
};

// The program's writes to standard output in an strace log, with their
// data unescaped, whatever strace's spacing.
std::vector<traced_write> traced_writes(const std::string &trace)
{
	std::vector<traced_write> writes;
	std::istringstream lines(trace);
	for (std::string line; std::getline(lines, line);) {
		const std::string start = "write(1, \"";
		if (line.rfind(start, 0) != 0) {
			continue;
		}
		traced_write w;
		std::size_t at = start.size();
		for (; at < line.size() && line[at] != '"'; ++at) {
			if (line[at] != '\\' || at + 1 == line.size()) {
				w.data += line[at];
				continue;
			}
			const char c = line[++at];
			if (c >= '0' && c <= '7') { // up to three octal digits
				int value = 0;
				for (int i = 0; i < 3 && at < line.size() &&
				     line[at] >= '0' && line[at] <= '7';
				     ++i, ++at) {
					value = value * 8 + (line[at] - '0');
				}
				--at;
				w.data += static_cast<char>(value);
			} else {
				w.data += c == 'n' ? '\n' : c == 't' ? '\t' : c;
			}
		}
		// The rest: ", <count>)", padding, "= <result>", and where the
		// call failed, its error's name.
		const std::size_t close = line.find(')', at);
		std::istringstream rest(
		    close == std::string::npos ? "" : line.substr(close + 1));
		char equals = '\0';
		rest >> equals >> w.result;
		if (equals != '=' || rest.fail()) {
			w.error = "(unread: " + line + ")";
		} else if (std::string name; rest >> name && !name.empty() &&
		           name.find_first_not_of(
		               "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") ==
		               std::string::npos) {
			w.error = name;
		}
		writes.push_back(w);
	}
	return writes;
}

struct written_output {
	const char *name;
	output_target target;
};

class OutputWrites : public testing::TestWithParam<written_output> {};

TEST_P(OutputWrites, ReachStandardOutputInASingleWrite)
{
	if (const std::string why = why_strace_cannot_run(); !why.empty()) {
		GTEST_SKIP() << skip_reason(why);
	}
	const std::string trace = scratch_file("trace.txt");
	launch l;
	l.args = {strace_program, "-qq", "-e", "trace=write", "-o", trace,
	    demo_program};
	l.output = GetParam().target;
	l.output_file = scratch_file("output.txt");

	const program_result r = run_program(l);

	ASSERT_EQ(r.exit_code, 0) << r.err;
	const std::string out = GetParam().target == output_target::file
	    ? read_file(l.output_file)
	    : r.out;
	EXPECT_EQ(out, expected_output());
	EXPECT_EQ(traced_writes(read_file(trace)).size(), 1U)
	    << read_file(trace);
}

INSTANTIATE_TEST_SUITE_P(Program, OutputWrites,
    testing::Values(written_output{"File", output_target::file},
        written_output{"Pipe", output_target::pipe}),
    [](const testing::TestParamInfo<written_output> &c) {
	    return std::string(c.param.name);
    });

// Why writes cannot be made to fail here: that takes strace's fault
// injection and stdbuf; "" where they work.
std::string why_writes_cannot_fail()
{
	if (std::string why = why_strace_cannot_run(); !why.empty()) {
		return why;
	}
	if (std::string why =
	        why_tool_cannot_run({"stdbuf", stdbuf_program, stdbuf_missing});
	    !why.empty()) {
		return why;
	}
	launch trial;
	trial.args = {stdbuf_program, "-o0", printf_baseline_program};
	if (const program_result r = run_program(trial); r.exit_code != 0) {
		return "stdbuf cannot run here: " + r.err;
	}
	return "";
}

class FailedWrite : public testing::TestWithParam<int> {};

// With standard output unbuffered, each printf is a write of its own. The
// one that fails (the parameter, counted from 1) must stop the program with
// the reason that write gave, and nothing is written after it.
TEST_P(FailedWrite, StopsTheProgramWithThatWritesReason)
{
	if (const std::string why = why_writes_cannot_fail(); !why.empty()) {
		GTEST_SKIP() << skip_reason(why);
	}
	const int failing = GetParam();
	const std::string trace = scratch_file("write-trace.txt");
	launch l;
	l.args = {stdbuf_program, "-o0", strace_program, "-qq", "-s", "4096",
	    "-e", "trace=write", "-e",
	    "inject=write:error=EIO:when=" + std::to_string(failing), "-o",
	    trace, demo_program};

	const program_result r = run_program(l);

	const std::vector<std::string> expected =
	    unbuffered_writes(expected_output());
	const std::vector<traced_write> writes =
	    traced_writes(read_file(trace));
	ASSERT_EQ(writes.size(), static_cast<std::size_t>(failing))
	    << read_file(trace);
	std::string written;
	for (std::size_t i = 0; i < writes.size(); ++i) {
		const bool fails = i + 1 == writes.size();
		EXPECT_EQ(writes[i].data, expected[i]) << "write " << i + 1;
		EXPECT_EQ(writes[i].result,
		    fails ? -1 : static_cast<long long>(expected[i].size()))
		    << "write " << i + 1;
		EXPECT_EQ(writes[i].error, fails ? "EIO" : "")
		    << "write " << i + 1;
		if (!fails) {
			written += expected[i];
		}
	}
	EXPECT_EQ(r.out, written);
	EXPECT_EQ(r.err, error_line("Input/output error"));
	EXPECT_EQ(r.exit_code, 1);
}

INSTANTIATE_TEST_SUITE_P(Program, FailedWrite,
    testing::Range(1,
        static_cast<int>(
            unbuffered_writes(read_expected_output(expected_output_file))
                .size()) +
            1),
    [](const testing::TestParamInfo<int> &c) {
	    return "Write" + std::to_string(c.param);
    });

// Some file systems report a lost write only when the file is closed. The
// kernel's answer to the program's close of standard output is replaced by
// an error; strace's fault injection counts calls, so a first run finds
// which close that is.
TEST(Program, ReportsAFailedCloseOfStandardOutput)
{
	if (const std::string why = why_strace_cannot_run(); !why.empty()) {
		GTEST_SKIP() << skip_reason(why);
	}
	const std::string trace = scratch_file("close-trace.txt");
	launch l;
	l.args = {strace_program, "-qq", "-e", "trace=close", "-o", trace,
	    demo_program};
	ASSERT_EQ(run_program(l).exit_code, 0);
	std::istringstream lines(read_file(trace));
	int closes = 0;
	int close_of_output = 0;
	for (std::string line; std::getline(lines, line);) {
		if (line.rfind("close(", 0) == 0) {
			++closes;
			if (line.rfind("close(1)", 0) == 0) {
				close_of_output = closes;
			}
		}
	}
	ASSERT_GT(close_of_output, 0) << read_file(trace);
	l.args = {strace_program, "-qq", "-e", "trace=close", "-e",
	    "inject=close:error=EIO:when=" + std::to_string(close_of_output),
	    "-o", trace, demo_program};

	const program_result r = run_program(l);

	EXPECT_EQ(r.out, expected_output());
	EXPECT_EQ(r.err, error_line("Input/output error"));
	EXPECT_EQ(r.exit_code, 1);
}

// Instructions executed by a whole run of a program under callgrind, as the
// profile it writes records them.
std::uint64_t instructions_of(const char *program)
{
	const std::string profile = scratch_file("callgrind.out");
	launch l;
	l.args = {valgrind_program, "--tool=callgrind", "--vgdb=no",
	    "--callgrind-out-file=" + profile, program};
	// Both programs see the same environment, whatever this process has:
	// the dynamic loader's work depends on it.
	l.environment = {"TMPDIR=" + scratch_directory().string()};
	const program_result r = run_program(l);
	if (r.exit_code != 0) {
		ADD_FAILURE() << program << " under callgrind: " << r.err;
		return 0;
	}
	std::istringstream lines(read_file(profile));
	for (std::string line; std::getline(lines, line);) {
		if (line.rfind("totals: ", 0) == 0) {
			return std::stoull(line.substr(8));
		}
	}
	ADD_FAILURE() << "no totals in the profile of " << program;
	return 0;
}

TEST(Program, CostsNoMoreThanTheSameOutputFromC)
{
	if (const std::string why = why_tool_cannot_run(
	        {"valgrind", valgrind_program, valgrind_missing});
	    !why.empty()) {
		GTEST_SKIP() << skip_reason(why);
	}
	const std::uint64_t baseline = instructions_of(printf_baseline_program);
	const std::uint64_t demo = instructions_of(demo_program);

	ASSERT_GT(baseline, 0U);
	EXPECT_LE(demo * 100, baseline * 103)
	    << "program " << demo << " instructions, C baseline " << baseline;
}

TEST(Program, RunsCleanUnderMemcheck)
{
	if (const std::string why = why_tool_cannot_run(
	        {"valgrind", valgrind_program, valgrind_missing});
	    !why.empty()) {
		GTEST_SKIP() << skip_reason(why);
	}
	launch l;
	// Any error, and any leak, makes valgrind end with status 99.
	l.args = {valgrind_program, "--quiet", "--vgdb=no",
	    "--error-exitcode=99", "--leak-check=full", "--show-leak-kinds=all",
	    "--errors-for-leak-kinds=all", demo_program};
	// valgrind keeps files of its own in TMPDIR while it runs.
	l.environment = {"TMPDIR=" + scratch_directory().string()};

	const program_result r = run_program(l);

	EXPECT_EQ(r.exit_code, 0) << r.err;
	EXPECT_EQ(r.out, expected_output());
}

} // namespace
