// Linked into every program of a coverage build, which is linked with
// --wrap=abort: each call of abort() comes here. The coverage counters are
// written first, since a process that aborts writes none, and then the
// real abort() ends the process as it would have.
extern "C" {
void __gcov_dump(void);
[[noreturn]] void __real_abort(void);
[[noreturn]] void __wrap_abort(void);
}

void __wrap_abort(void)
{
	__gcov_dump();
	__real_abort();
}
