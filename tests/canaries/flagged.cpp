// A deliberate finding for clang-tidy: 0 as a null pointer.
int main()
{
	const int *p = 0;
	return p == 0 ? 0 : 1;
}
