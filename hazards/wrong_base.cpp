// Reads an object back through the wrong one of its two bases. The table
// holds the address of the item itself, which is also that of its first
// base; the cast to the second base from a const void * cannot move the
// address to where that base lies, so the call goes through the first
// base's table of virtual functions.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

struct named {
	virtual const char *name() const = 0;
};
struct labelled {
	virtual const char *label() const = 0;
};
struct item : named, labelled {
	const char *name() const override { return "the name"; }
	const char *label() const override { return "the label"; }
};

int main()
{
	const item i;
	append_pointer(&i);

	const auto *l = static_cast<const labelled *>(get_pointer(0));
	std::printf("%s\n", l->label());
	return 0;
}
