// Writes through the address of the program's text, a constant array and
// so a const object. The table hands back a const void *, but const_cast
// takes the const away without a warning; the write is undefined behaviour
// and, as the text lies in read-only memory on the usual systems, ends it.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	append_pointer(stored::text);

	auto *s2 =
	    const_cast<char *>(static_cast<const char *>(get_pointer(0)));
	s2[0] = 'S';
	std::printf("%s\n", s2);
	return 0;
}
