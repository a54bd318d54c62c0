#include "scratch_directory.hpp"

#include <cstdint>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Where scratch directories go, and how to name that place in a message. On
// POSIX an empty TMPDIR counts as unset, as mktemp treats it.
std::filesystem::path temporary_directory(std::string &described)
{
#ifndef _WIN32
	if (const char *t = std::getenv("TMPDIR"); t != nullptr && *t != '\0') {
		described = std::string("TMPDIR=") + t;
		return t;
	}
	described = "/tmp";
	return "/tmp";
#else
	std::filesystem::path p = std::filesystem::temp_directory_path();
	described = p.string();
	return p;
#endif
}

class owned_directory {
    public:
	owned_directory() : path_(make()) {}
	owned_directory(const owned_directory &) = delete;
	owned_directory &operator=(const owned_directory &) = delete;
	owned_directory(owned_directory &&) = delete;
	owned_directory &operator=(owned_directory &&) = delete;
	~owned_directory()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path_, ignored);
	}

	[[nodiscard]] const std::filesystem::path &path() const
	{
		return path_;
	}

    private:
	// create_directory fails on a name that is taken, so a new name is
	// tried until one is this process's alone.
	static std::filesystem::path make()
	{
		std::string described;
		const std::filesystem::path base =
		    temporary_directory(described);
		std::random_device seed;
		std::mt19937_64 random(
		    (std::uint64_t{seed()} << 32U) | std::uint64_t{seed()});
		std::error_code error;
		for (int attempt = 0; attempt < 100; ++attempt) {
			std::filesystem::path candidate = base /
			    ("pointer_table_tests." +
			        std::to_string(random() % 1000000000U));
			if (std::filesystem::create_directory(
			        candidate, error)) {
				return candidate;
			}
			if (error) {
				break;
			}
		}
		throw std::runtime_error("cannot make a scratch directory in " +
		    described + (error ? ": " + error.message() : ""));
	}

	std::filesystem::path path_;
};

} // namespace

const std::filesystem::path &scratch_directory()
{
	static const owned_directory directory;
	return directory.path();
}
