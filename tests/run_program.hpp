#pragma once
// Runs a program as a child process and collects what it wrote and how it
// ended, for tests that treat the built program as a black box.

#include <optional>
#include <string>
#include <vector>

enum class output_target {
	pipe,        // collected into program_result::out
	file,        // written to launch::output_file
	closed,      // the child starts without a standard output
	full_device, // /dev/full, where there is one: every write fails
	broken_pipe, // a pipe whose read end is closed before the child
	             // starts: every write fails, or raises SIGPIPE
};

// What a POSIX child does when it writes to a pipe that no one reads. The
// child gets it whatever this process's own action is, which a shell or
// CTest may have left ignored. Windows has no SIGPIPE: there such a write
// always fails.
enum class sigpipe_action {
	terminate, // the default action: the signal ends the child
	ignore,    // the write fails with EPIPE instead
};

struct launch {
	std::vector<std::string> args; // args[0] is the program's path
	output_target output = output_target::pipe;
	std::string output_file;
	bool input_closed =
	    false; // otherwise standard input is the null device
	// The child's whole environment, as NAME=value entries; without it the
	// child inherits this process's. A Windows child also gets SystemRoot,
	// without which no Windows process starts.
	std::optional<std::vector<std::string>> environment;
	sigpipe_action sigpipe = sigpipe_action::terminate;
};

struct program_result {
	// How it ended: the status it exited with and no signal, or -1 and the
	// signal that killed it (never on Windows, where a process always
	// exits with a status: abort()'s is 3). Apart, so that a status of
	// 134 is not taken for SIGABRT, nor SIGABRT for any failure.
	int exit_code = -1;
	int signal = 0;
	std::string out;
	std::string err;
};

program_result run_program(const launch &l);
