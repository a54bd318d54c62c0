// A deliberate warning: an unused variable.
int main()
{
	int unused = 0;
	return 0;
}
