#include "build_config.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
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
	std::string native;
	for (const char c : text) {
		if (on_windows && c == '\n') {
			native += '\r';
		}
		native += c;
	}
	return native;
}

std::string expected_output()
{
	return with_native_newlines("\n b2 arsebuli nishvneloba *b2=10"
	                            "\n s2 masivia s2[]=some data!\n");
}

std::string read_file(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), {}};
}

// A file name of the running test's own, so that tests may run side by side.
std::string temp_path(const std::string &name)
{
	const testing::TestInfo *test =
	    testing::UnitTest::GetInstance()->current_test_info();
	std::string id = std::string("pointer_table_demo.") +
	    test->test_suite_name() + "." + test->name() + "." + name;
	for (char &c : id) {
		if (c == '/') {
			c = '_';
		}
	}
	return testing::TempDir() + id;
}

launch demo_with(std::vector<std::string> args)
{
	launch l;
	l.args.emplace_back(demo_program);
	l.args.insert(l.args.end(), args.begin(), args.end());
	return l;
}

struct invocation {
	const char *name;
	std::vector<std::string> args;
	bool input_closed;
	bool empty_environment;
};

class ProgramRun : public testing::TestWithParam<invocation> {};

TEST_P(ProgramRun, PrintsExactlyTheTwoLinesAndExitsZero)
{
	launch l = demo_with(GetParam().args);
	l.input_closed = GetParam().input_closed;
	l.empty_environment = GetParam().empty_environment;

	const program_result r = run_program(l);

	EXPECT_EQ(r.out, expected_output());
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.exit_code, 0);
}

INSTANTIATE_TEST_SUITE_P(AnyInput, ProgramRun,
    testing::Values(invocation{"NoArguments", {}, false, false},
        invocation{"OneArgument", {"x"}, false, false},
        invocation{"SeveralArguments",
            {"--help", "-v", "some data!", "42", "-"}, false, false},
        invocation{"ClosedStandardInput", {}, true, false},
        invocation{"EmptyEnvironment", {}, false, true}),
    [](const testing::TestParamInfo<invocation> &c) {
	    return std::string(c.param.name);
    });

struct failed_output {
	const char *name;
	output_target target;
	const char *reason;
};

class UnwritableOutput : public testing::TestWithParam<failed_output> {};

TEST_P(UnwritableOutput, ReportsTheReasonOnOneLineAndExitsOne)
{
	if (on_windows && GetParam().target == output_target::full_device) {
		GTEST_SKIP() << "Windows has no full device";
	}
	launch l = demo_with({});
	l.output = GetParam().target;

	const program_result r = run_program(l);

	EXPECT_EQ(r.err,
	    with_native_newlines(
	        std::string(
	            "pointer_table_demo: cannot write standard output: ") +
	        GetParam().reason + "\n"));
	EXPECT_EQ(r.exit_code, 1);
}

INSTANTIATE_TEST_SUITE_P(Program, UnwritableOutput,
    testing::Values(failed_output{"FullDevice", output_target::full_device,
                        "No space left on device"},
        failed_output{"ClosedStandardOutput", output_target::closed,
            "Bad file descriptor"}),
    [](const testing::TestParamInfo<failed_output> &c) {
	    return std::string(c.param.name);
    });

// Why a Linux tool cannot examine the program in this build; empty if it can.
std::string why_tool_cannot_run(const std::string &name, const char *path)
{
	if (*path == '\0') {
		return name + " not found (Linux builds only)";
	}
	if (built_with_sanitizers) {
		return "the sanitizers' runtime gets in the way of " + name;
	}
	return "";
}

// Counts the program's writes to standard output in an strace log.
int writes_to_standard_output(const std::string &trace)
{
	std::istringstream lines(trace);
	int writes = 0;
	for (std::string line; std::getline(lines, line);) {
		if (line.find("write(1,") != std::string::npos) {
			++writes;
		}
	}
	return writes;
}

class OutputWrites : public testing::TestWithParam<output_target> {};

TEST_P(OutputWrites, ReachStandardOutputInASingleWrite)
{
	if (const std::string why =
	        why_tool_cannot_run("strace", strace_program);
	    !why.empty()) {
		GTEST_SKIP() << why;
	}
	const std::string trace = temp_path("trace.txt");
	launch l;
	l.args = {strace_program, "-f", "-qq", "-e", "trace=write", "-o", trace,
	    demo_program};
	l.output = GetParam();
	l.output_file = temp_path("output.txt");

	const program_result r = run_program(l);

	ASSERT_EQ(r.exit_code, 0) << r.err;
	const std::string out = GetParam() == output_target::file
	    ? read_file(l.output_file)
	    : r.out;
	EXPECT_EQ(out, expected_output());
	EXPECT_EQ(writes_to_standard_output(read_file(trace)), 1)
	    << read_file(trace);
	std::remove(trace.c_str());
	std::remove(l.output_file.c_str());
}

INSTANTIATE_TEST_SUITE_P(Program, OutputWrites,
    testing::Values(output_target::file, output_target::pipe),
    [](const testing::TestParamInfo<output_target> &c) {
	    return std::string(
	        c.param == output_target::file ? "File" : "Pipe");
    });

// Instructions executed by a whole run of the program under callgrind.
std::uint64_t instructions_of(const char *program)
{
	launch l;
	l.args = {valgrind_program, "--tool=callgrind",
	    "--callgrind-out-file=" + temp_path("callgrind.out"), program};
	const program_result r = run_program(l);
	std::remove(temp_path("callgrind.out").c_str());
	const std::string label = "Collected : ";
	const std::size_t at = r.err.find(label);
	if (r.exit_code != 0 || at == std::string::npos) {
		ADD_FAILURE() << program << " under callgrind: " << r.err;
		return 0;
	}
	return std::stoull(r.err.substr(at + label.size()));
}

TEST(Program, CostsNoMoreThanTheSameLinesPrintedFromC)
{
	if (const std::string why =
	        why_tool_cannot_run("valgrind", valgrind_program);
	    !why.empty()) {
		GTEST_SKIP() << why;
	}
	const std::uint64_t baseline = instructions_of(printf_baseline_program);
	const std::uint64_t demo = instructions_of(demo_program);

	ASSERT_GT(baseline, 0U);
	EXPECT_LE(demo * 100, baseline * 103)
	    << "program " << demo << " instructions, C baseline " << baseline;
}

TEST(Program, RunsCleanUnderMemcheck)
{
	if (const std::string why =
	        why_tool_cannot_run("valgrind", valgrind_program);
	    !why.empty()) {
		GTEST_SKIP() << why;
	}
	launch l;
	l.args = {valgrind_program, "--quiet", "--error-exitcode=99",
	    "--leak-check=full", "--show-leak-kinds=all",
	    "--errors-for-leak-kinds=all", demo_program};

	const program_result r = run_program(l);

	EXPECT_EQ(r.exit_code, 0) << r.err;
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.out, expected_output());
}

TEST(Program, LoadsNoLibraryBeyondTheCRuntime)
{
	if (const std::string why = why_tool_cannot_run("ldd", ldd_program);
	    !why.empty()) {
		GTEST_SKIP() << why;
	}
	launch l;
	l.args = {ldd_program, demo_program};
	const program_result r = run_program(l);
	ASSERT_EQ(r.exit_code, 0) << r.err;

	std::istringstream lines(r.out);
	int libraries = 0;
	for (std::string line; std::getline(lines, line);) {
		std::istringstream words(line);
		std::string name;
		words >> name;
		const bool runtime = name.rfind("linux-vdso.so", 0) == 0 ||
		    name.rfind("libc.so.", 0) == 0 ||
		    name.find("/ld-linux") != std::string::npos;
		EXPECT_TRUE(runtime) << "also loads " << line;
		++libraries;
	}
	EXPECT_GT(libraries, 0);
}

// Reads little-endian fields of a file image, refusing to go past its end.
class image_reader {
    public:
	explicit image_reader(std::string bytes) : bytes_(std::move(bytes)) {}

	[[nodiscard]] std::uint32_t u16(std::size_t at) const
	{
		return field(at, 2);
	}
	[[nodiscard]] std::uint32_t u32(std::size_t at) const
	{
		return field(at, 4);
	}
	[[nodiscard]] std::string text(std::size_t at) const
	{
		const std::size_t end = bytes_.find('\0', at);
		if (at >= bytes_.size() || end == std::string::npos) {
			throw std::out_of_range(
			    "text past the end of the image");
		}
		return bytes_.substr(at, end - at);
	}

    private:
	[[nodiscard]] std::uint32_t field(
	    std::size_t at, std::size_t size) const
	{
		if (at + size > bytes_.size()) {
			throw std::out_of_range(
			    "field past the end of the image");
		}
		std::uint32_t value = 0;
		for (std::size_t i = size; i-- > 0;) {
			value = value << 8U |
			    static_cast<unsigned char>(bytes_[at + i]);
		}
		return value;
	}

	std::string bytes_;
};

// The DLLs that a 64-bit PE executable names in its import directory.
std::vector<std::string> imported_dlls(const image_reader &pe)
{
	const std::size_t header = pe.u32(0x3c);
	if (pe.u32(header) != 0x4550U /* "PE\0\0" */ ||
	    pe.u16(header + 24) != 0x20bU /* PE32+ */) {
		throw std::runtime_error("not a 64-bit PE image");
	}
	const std::size_t sections = pe.u16(header + 6);
	const std::size_t optional = header + 24;
	const std::size_t section_table = optional + pe.u16(header + 20);
	// Maps an address in the loaded image to its offset in the file.
	const auto offset_of = [&](std::size_t rva) {
		for (std::size_t i = 0; i < sections; ++i) {
			const std::size_t section = section_table + i * 40;
			const std::size_t start = pe.u32(section + 12);
			const std::size_t size = pe.u32(section + 16);
			if (rva >= start && rva < start + size) {
				return rva - start + pe.u32(section + 20);
			}
		}
		throw std::out_of_range("address outside every section");
	};

	std::vector<std::string> names;
	const std::size_t imports = pe.u32(optional + 112 + 8);
	if (imports == 0) {
		return names;
	}
	for (std::size_t entry = offset_of(imports); pe.u32(entry + 12) != 0;
	     entry += 20) {
		names.push_back(pe.text(offset_of(pe.u32(entry + 12))));
	}
	return names;
}

TEST(Program, NeedsNoDllBeyondTheSystemsOwn)
{
	if (!on_windows) {
		GTEST_SKIP() << "DLLs are a Windows matter";
	}
	const std::vector<std::string> dlls =
	    imported_dlls(image_reader(read_file(demo_program)));

	EXPECT_FALSE(dlls.empty());
	for (std::string dll : dlls) {
		for (char &c : dll) {
			c = static_cast<char>(
			    std::tolower(static_cast<unsigned char>(c)));
		}
		const bool system = dll == "kernel32.dll" ||
		    dll == "msvcrt.dll" || dll == "ucrtbase.dll" ||
		    dll.rfind("api-ms-win-", 0) == 0;
		EXPECT_TRUE(system) << "also needs " << dll;
	}
}

} // namespace
