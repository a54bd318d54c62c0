// A deliberate fault for AddressSanitizer: a read of freed memory.
int main()
{
	const int *a = new int{1};
	delete a;
	return *a == 12345 ? 1 : 0;
}
