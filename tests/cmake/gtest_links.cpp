// Links only where the GoogleTest found can be used with this build's
// compiler and C++ library: a test that uses a string in a matcher.
#include <gtest/gtest.h>

#include <string>

namespace {
TEST(GoogleTest, Links)
{
	EXPECT_EQ(std::string("a"), "a");
}
} // namespace
