#include "run_program.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration to the program; glibc makes one only for GNU
// extensions, which g++ turns on.
extern char **environ; // NOLINT(readability-redundant-declaration)
#endif

namespace {

#ifdef _WIN32

using handle = HANDLE;

void close_handle(handle h)
{
	if (h != nullptr && h != INVALID_HANDLE_VALUE) {
		CloseHandle(h);
	}
}

std::string read_all(handle h)
{
	std::string data;
	std::array<char, 4096> buffer{};
	DWORD got = 0;
	while (ReadFile(h, buffer.data(), static_cast<DWORD>(buffer.size()),
	           &got, nullptr) &&
	    got > 0) {
		data.append(buffer.data(), got);
	}
	return data;
}

[[noreturn]] void fail(const char *what)
{
	throw std::runtime_error(std::string(what) + " failed, error " +
	    std::to_string(GetLastError()));
}

// Each argument quoted, which is enough for arguments without quotes or
// trailing backslashes; the tests use no others.
std::string command_line(const std::vector<std::string> &args)
{
	std::string line;
	for (const std::string &a : args) {
		if (a.find('"') != std::string::npos) {
			throw std::invalid_argument(
			    "argument with a quote: " + a);
		}
		line += (line.empty() ? "\"" : " \"") + a + "\"";
	}
	return line;
}

handle open_inheritable(const std::string &path, DWORD access, DWORD creation)
{
	SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
	handle h = CreateFileA(path.c_str(), access,
	    FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, creation,
	    FILE_ATTRIBUTE_NORMAL, nullptr);
	if (h == INVALID_HANDLE_VALUE) {
		fail(("CreateFile " + path).c_str());
	}
	return h;
}

void make_pipe(handle &read_end, handle &write_end)
{
	SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
	if (!CreatePipe(&read_end, &write_end, &sa, 0) ||
	    !SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0)) {
		fail("CreatePipe");
	}
}

program_result run(const launch &l)
{
	handle out_r = nullptr;
	handle out_w = nullptr;
	handle err_r = nullptr;
	handle err_w = nullptr;
	make_pipe(err_r, err_w);
	switch (l.output) {
	case output_target::pipe:
		make_pipe(out_r, out_w);
		break;
	case output_target::file:
		out_w = open_inheritable(
		    l.output_file, GENERIC_WRITE, CREATE_ALWAYS);
		break;
	case output_target::closed:
		out_w = INVALID_HANDLE_VALUE;
		break;
	case output_target::broken_pipe: // no reader: every write fails
		make_pipe(out_r, out_w);
		close_handle(out_r);
		out_r = nullptr;
		break;
	case output_target::full_device:
		throw std::invalid_argument("Windows has no full device");
	}
	handle in = l.input_closed
	    ? INVALID_HANDLE_VALUE
	    : open_inheritable("NUL", GENERIC_READ, OPEN_EXISTING);

	STARTUPINFOA si{};
	si.cb = sizeof si;
	si.dwFlags = STARTF_USESTDHANDLES;
	si.hStdInput = in;
	si.hStdOutput = out_w;
	si.hStdError = err_w;
	std::string environment;
	if (l.environment) {
		for (const std::string &e : *l.environment) {
			environment += e;
			environment.push_back('\0');
		}
		environment += "SystemRoot=C:\\windows";
		environment.push_back('\0');
		environment.push_back('\0');
	}
	PROCESS_INFORMATION pi{};
	std::string line = command_line(l.args);
	if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0,
	        l.environment ? environment.data() : nullptr, nullptr, &si,
	        &pi)) {
		fail(("CreateProcess " + line).c_str());
	}
	close_handle(out_w);
	close_handle(err_w);
	close_handle(in);

	program_result r;
	std::thread err_reader([&] { r.err = read_all(err_r); });
	if (out_r != nullptr) {
		r.out = read_all(out_r);
	}
	err_reader.join();
	WaitForSingleObject(pi.hProcess, INFINITE);
	DWORD code = 0;
	GetExitCodeProcess(pi.hProcess, &code);
	r.exit_code = static_cast<int>(code);
	close_handle(pi.hProcess);
	close_handle(pi.hThread);
	close_handle(out_r);
	close_handle(err_r);
	return r;
}

#else

[[noreturn]] void fail(const char *what, int error)
{
	throw std::runtime_error(
	    std::string(what) + " failed: " + std::strerror(error));
}

std::string read_all(int fd)
{
	std::string data;
	std::array<char, 4096> buffer{};
	for (;;) {
		const ssize_t got = read(fd, buffer.data(), buffer.size());
		if (got > 0) {
			data.append(
			    buffer.data(), static_cast<std::size_t>(got));
		} else if (got == 0 || errno != EINTR) {
			return data;
		}
	}
}

// Both ends close on exec; the child gets its copy through dup2. Nothing
// else in the tests starts processes while a pipe is being made.
void make_pipe(std::array<int, 2> &fds)
{
	if (pipe(fds.data()) != 0) {
		fail("pipe", errno);
	}
	for (const int fd : fds) {
		if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
			fail("fcntl", errno);
		}
	}
}

void check(int error, const char *what)
{
	if (error != 0) {
		fail(what, error);
	}
}

program_result run(const launch &l)
{
	std::array<int, 2> out = {-1, -1};
	std::array<int, 2> err = {-1, -1};
	make_pipe(err);
	if (l.output == output_target::pipe ||
	    l.output == output_target::broken_pipe) {
		make_pipe(out);
	}
	if (l.output == output_target::broken_pipe) {
		// No one reads: the read end is gone before the child starts.
		close(out[0]);
		out[0] = -1;
	}

	posix_spawn_file_actions_t actions;
	check(posix_spawn_file_actions_init(&actions), "file actions");
	if (l.input_closed) {
		check(
		    posix_spawn_file_actions_addclose(&actions, 0), "close 0");
	} else {
		check(posix_spawn_file_actions_addopen(
		          &actions, 0, "/dev/null", O_RDONLY, 0),
		    "open /dev/null");
	}
	switch (l.output) {
	case output_target::pipe:
	case output_target::broken_pipe:
		check(posix_spawn_file_actions_adddup2(&actions, out[1], 1),
		    "dup2 1");
		break;
	case output_target::file:
		check(posix_spawn_file_actions_addopen(&actions, 1,
		          l.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
		          0600),
		    "open output file");
		break;
	case output_target::closed:
		check(
		    posix_spawn_file_actions_addclose(&actions, 1), "close 1");
		break;
	case output_target::full_device:
		check(posix_spawn_file_actions_addopen(
		          &actions, 1, "/dev/full", O_WRONLY, 0),
		    "open /dev/full");
		break;
	}
	check(posix_spawn_file_actions_adddup2(&actions, err[1], 2), "dup2 2");

	std::vector<std::string> args = l.args;
	std::vector<char *> argv;
	argv.reserve(args.size() + 1);
	for (std::string &a : args) {
		argv.push_back(a.data());
	}
	argv.push_back(nullptr);
	std::vector<std::string> environment_entries;
	std::vector<char *> envp;
	if (l.environment) {
		environment_entries = *l.environment;
		for (std::string &e : environment_entries) {
			envp.push_back(e.data());
		}
		envp.push_back(nullptr);
	}
	posix_spawnattr_t attributes;
	check(posix_spawnattr_init(&attributes), "spawn attributes");
	sigset_t to_default;
	sigemptyset(&to_default);
	if (l.sigpipe == sigpipe_action::terminate) {
		sigaddset(&to_default, SIGPIPE);
	}
	check(posix_spawnattr_setsigdefault(&attributes, &to_default),
	    "signals to default");
	check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF),
	    "spawn flags");
	// The attributes can give the child a signal's default action but
	// cannot have it ignored. An ignored signal stays ignored across exec,
	// so SIGPIPE is ignored here while the child starts, then given back
	// its action; no other thread here writes to a pipe meanwhile.
	const bool ignore_sigpipe = l.sigpipe == sigpipe_action::ignore;
	struct sigaction ignore = {};
	struct sigaction previous = {};
	ignore.sa_handler = SIG_IGN;
	sigemptyset(&ignore.sa_mask);
	if (ignore_sigpipe && sigaction(SIGPIPE, &ignore, &previous) != 0) {
		fail("sigaction", errno);
	}
	pid_t pid = 0;
	const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes,
	    argv.data(), l.environment ? envp.data() : environ);
	if (ignore_sigpipe) {
		sigaction(SIGPIPE, &previous, nullptr);
	}
	posix_spawnattr_destroy(&attributes);
	posix_spawn_file_actions_destroy(&actions);
	close(err[1]);
	if (out[1] >= 0) {
		close(out[1]);
	}
	if (spawned != 0) {
		close(err[0]);
		if (out[0] >= 0) {
			close(out[0]);
		}
		fail(("posix_spawn " + l.args[0]).c_str(), spawned);
	}

	program_result r;
	std::thread err_reader([&] { r.err = read_all(err[0]); });
	if (out[0] >= 0) {
		r.out = read_all(out[0]);
		close(out[0]);
	}
	err_reader.join();
	close(err[0]);

	int status = 0;
	while (waitpid(pid, &status, 0) < 0) {
		if (errno != EINTR) {
			fail("waitpid", errno);
		}
	}
	if (WIFEXITED(status)) {
		r.exit_code = WEXITSTATUS(status);
	} else if (WIFSIGNALED(status)) {
		r.signal = WTERMSIG(status);
	}
	return r;
}

#endif

} // namespace

program_result run_program(const launch &l)
{
	if (l.args.empty()) {
		throw std::invalid_argument("run_program: no program given");
	}
	return run(l);
}
