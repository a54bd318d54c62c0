#pragma once
// A directory of the test process's own for its scratch files, so that any
// number of test processes can run side by side.

#include <filesystem>

// Made fresh in the system's temporary directory on first use; removed, with
// everything in it, when the process ends normally or through std::exit.
const std::filesystem::path &scratch_directory();
