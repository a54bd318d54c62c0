/*
 * Stands in for the start-up code of Microsoft's C runtime (the
 * mainCRTStartup of its libcmt.lib and vcruntime.lib), which cannot be had
 * on Linux, so that clang-cl can link a console program against the UCRT
 * alone: the build that toolchain.cmake, beside this, makes to prove the
 * program's MSVC path. It is test scaffolding, not part of the program.
 *
 * What it does, as Microsoft's does: sets the /GS security cookie, gets
 * the arguments and the environment from the UCRT, runs the C and C++
 * initialisers that the compiler placed in the .CRT$XI and .CRT$XC
 * sections, calls main, and hands its result to exit(), which runs the
 * atexit functions and flushes and closes the streams. (It declares what
 * it uses itself: the headers declare atexit as the UCRT's, which it is
 * not; it belongs to the start-up.)
 */
#include <stdint.h>

typedef void(__cdecl *initializer)(void);
typedef int(__cdecl *checked_initializer)(void);

/* The bounds of the initialiser tables: the linker sorts the sections by
 * name, so these land first and last around what the compiler emitted. */
#pragma section(".CRT$XIA", long, read)
#pragma section(".CRT$XIZ", long, read)
#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)
__declspec(allocate(".CRT$XIA")) checked_initializer startup_xi_a[] = {0};
__declspec(allocate(".CRT$XIZ")) checked_initializer startup_xi_z[] = {0};
__declspec(allocate(".CRT$XCA")) initializer startup_xc_a[] = {0};
__declspec(allocate(".CRT$XCZ")) initializer startup_xc_z[] = {0};

/* The UCRT's exports that Microsoft's start-up uses. */
enum { unexpanded_arguments = 1 };
__declspec(dllimport) int __cdecl _configure_narrow_argv(int mode);
__declspec(dllimport) int __cdecl _initialize_narrow_environment(void);
__declspec(dllimport) int *__cdecl __p___argc(void);
__declspec(dllimport) char ***__cdecl __p___argv(void);
__declspec(dllimport) int __cdecl _initterm_e(
    checked_initializer *first, checked_initializer *last);
__declspec(dllimport) void __cdecl _initterm(
    initializer *first, initializer *last);
__declspec(dllimport) int __cdecl _crt_atexit(void(__cdecl *function)(void));
__declspec(dllimport) __declspec(noreturn) void __cdecl exit(int status);
__declspec(dllimport) void __cdecl __fastfail(unsigned int code);

int __cdecl main(int argc, char **argv);

/* /GS: functions with buffers check this value on return. Microsoft's
 * start-up makes it from the time and the process; a fixed one is enough
 * for a test build. */
uintptr_t __security_cookie = 0x2B992DDFA232u;

void __cdecl __security_check_cookie(uintptr_t cookie)
{
	if (cookie != __security_cookie) {
		__fastfail(2); /* FAST_FAIL_STACK_COOKIE_CHECK_FAILURE */
	}
}

/* The compiler refers to this symbol from every object that uses floating
 * point, so that the linker brings in the runtime's floating-point support;
 * Microsoft's runtime defines it with this value. */
int _fltused = 0x9875;

/* The UCRT keeps the atexit table; vcruntime.lib forwards to it. */
int __cdecl atexit(void(__cdecl *function)(void))
{
	return _crt_atexit(function);
}

int mainCRTStartup(void)
{
	if (_configure_narrow_argv(unexpanded_arguments) != 0 ||
	    _initialize_narrow_environment() != 0 ||
	    _initterm_e(startup_xi_a, startup_xi_z) != 0) {
		exit(255);
	}
	_initterm(startup_xc_a, startup_xc_z);
	exit(main(*__p___argc(), *__p___argv()));
}
