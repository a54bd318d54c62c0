#pragma once
// Whether a test may skip: tests/expected_skips.txt lists, for each
// workflow, the tests expected to skip there. Under CI, a skip that is not
// listed, or a listed test that runs, is a failure: lost proof must not look
// like a pass. Elsewhere every skip is allowed, and says why.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace skip_policy {

// Whether NAME matches PATTERN, in which * stands for any text.
inline bool matches(const std::string &pattern, const std::string &name)
{
	const std::size_t star = pattern.find('*');
	if (star == std::string::npos) {
		return pattern == name;
	}
	if (name.compare(0, star, pattern, 0, star) != 0) {
		return false;
	}
	const std::string rest = pattern.substr(star + 1);
	for (std::size_t at = star; at <= name.size(); ++at) {
		if (matches(rest, name.substr(at))) {
			return true;
		}
	}
	return false;
}

inline std::string environment(const char *name)
{
	const char *value = std::getenv(name);
	return value == nullptr ? "" : value;
}

// The system the tests run on, as the list names it after a workflow.
#if defined(_WIN32)
constexpr const char *platform = "windows";
#elif defined(__APPLE__)
constexpr const char *platform = "macos";
#else
constexpr const char *platform = "linux";
#endif

// The reason that LIST gives for the running test to skip in WORKFLOW (on
// any system, or on this one), or "" where it is not listed.
inline std::string listed_reason(const char *list, const std::string &workflow)
{
	const testing::TestInfo *test =
	    testing::UnitTest::GetInstance()->current_test_info();
	const std::string name =
	    std::string(test->test_suite_name()) + "." + test->name();
	std::ifstream in(list);
	if (!in) {
		throw std::runtime_error(
		    std::string("cannot read the expected skips in ") + list);
	}
	for (std::string line; std::getline(in, line);) {
		std::istringstream fields(line);
		std::string listed_workflow;
		std::string pattern;
		std::string reason;
		fields >> listed_workflow >> pattern;
		std::getline(fields >> std::ws, reason);
		if ((listed_workflow == workflow ||
		        listed_workflow == workflow + ":" + platform) &&
		    matches(pattern, name)) {
			return reason.empty() ? "(no reason given)" : reason;
		}
	}
	return "";
}

// Why the running test must fail rather than skip for WHY (or, with WHY
// empty, rather than run); "" if it may go on.
inline std::string violation(const char *list, const std::string &why)
{
	const std::string workflow = environment("POINTER_TABLE_DEMO_WORKFLOW");
	if (environment("CI").empty() || workflow.empty()) {
		return "";
	}
	const std::string listed = listed_reason(list, workflow);
	if (why.empty() && !listed.empty()) {
		return "the " + workflow +
		    " workflow expects this test to skip (" + listed +
		    "), and it ran: is a checker off?";
	}
	if (!why.empty() && listed.empty()) {
		return "skipped under CI, which the " + workflow +
		    " workflow does not expect: " + why;
	}
	return "";
}

} // namespace skip_policy
