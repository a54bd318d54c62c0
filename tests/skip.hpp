#pragma once
// For GoogleTest tests that cannot run here: GTEST_SKIP() << skip_reason(why).
// Where the skip policy forbids the running test to skip (it sets
// POINTER_TABLE_DEMO_SKIP_FORBIDDEN: see tests/cmake/skip_policy.cmake), the
// test fails instead, saying why it would have skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline std::string skip_reason(const std::string &why)
{
	if (std::getenv("POINTER_TABLE_DEMO_SKIP_FORBIDDEN") != nullptr) {
		ADD_FAILURE()
		    << "this test may not skip in this workflow, but would: "
		    << why;
	}
	return why;
}
