// Appends one address more than the table holds. The guard stops the
// program with abort(), which does not flush standard output: the line
// written before is lost wherever the output is buffered (a pipe, a file).
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

int main()
{
	const std::int32_t a = stored::number;
	for (std::int32_t i = 0; i < pointer_table::capacity; ++i) {
		append_pointer(&a);
	}
	std::printf("%d appends made\n", pointer_table::capacity);
	append_pointer(&a);
	return 0;
}
