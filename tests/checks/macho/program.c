/*
 * A macOS program that calls the C library, libSystem, and nothing else.
 * The library check's test links it on any host against stand-ins for the
 * libraries (the .tbd files beside it), so it declares what it calls
 * itself and needs no SDK.
 */
int puts(const char *text);

int main(void)
{
	puts("hello");
	return 0;
}
