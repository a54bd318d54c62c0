// Deliberate warnings, one for each warning that the program's settings ask
// for and that this file can show alone, each named by the identifier that
// the compiler's report of it names or shows: a parameter that is never used
// (cl's and clang-cl's /W4, GCC's and Clang's -Wextra), a conversion that
// loses precision (/W4, -Wconversion), and, where GCC's or Clang's options
// are the program's, a local that shadows a parameter (-Wshadow), a
// conversion that changes the sign (-Wsign-conversion), an old-style cast
// (-Wold-style-cast) and a function with external linkage and no earlier
// declaration (-Wmissing-declarations, Clang's -Wmissing-prototypes).
// Nothing else here warns.
static int ignore(int deliberately_unused)
{
	return 0;
}

static short narrow(long wide)
{
	short deliberately_narrowed = wide;
	return deliberately_narrowed;
}

static int shadow(int deliberately_shadowed)
{
	for (int deliberately_shadowed = 0; deliberately_shadowed < 1; ++deliberately_shadowed) {
	}
	return deliberately_shadowed;
}

static unsigned sign(int value)
{
	unsigned deliberately_unsigned = value;
	return deliberately_unsigned;
}

static long widen(int value)
{
	long deliberately_old_style = (long)value;
	return deliberately_old_style;
}

int deliberately_undeclared()
{
	return 0;
}

int main()
{
	return ignore(1) + narrow(1) + shadow(1) + static_cast<int>(sign(1)) +
	    static_cast<int>(widen(1)) + deliberately_undeclared();
}
