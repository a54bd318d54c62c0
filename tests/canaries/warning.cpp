// A deliberate warning: an unused variable, whose name the compiler's
// report of it shows.
int main()
{
	int deliberately_unused = 0;
	return 0;
}
