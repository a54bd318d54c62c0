// A deliberate warning: a parameter that is never used, which compilers
// report only at their fuller warning level (cl's and clang-cl's /W4, GCC's
// and Clang's -Wextra), naming it. Nothing else here warns.
static int ignore(int deliberately_unused)
{
	return 0;
}

int main()
{
	return ignore(1);
}
