// A deliberate fault for AddressSanitizer: a read of freed memory, through a
// pointer that the compiler cannot follow, so that only the sanitizer sees.
int main()
{
	const int *a = new int{1};
	const int *volatile freed = a;
	delete a;
	return *freed == 12345 ? 1 : 0;
}
