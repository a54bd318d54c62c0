// Prints the table as the running process holds it: each slot's address,
// and where it lies among the mappings that Linux lists for the process in
// /proc/self/maps. First after main's two appends; then after two more, of
// a local whose function has returned and of an integer since deleted. The
// map still calls their places the stack and the heap: an address does not
// say whether anything lives there.
int demonstration_main();
#include "main.cpp" // the program's table and operations, its main renamed
#undef main

#include <cinttypes>
#include <climits>
#include <string>
#include <unistd.h>

// One mapping of the process, as /proc/self/maps lists it: where it
// begins and ends, whether it is writable, and the file that it maps or its
// label ("" for memory that is neither).
struct mapping {
	std::uintptr_t start = 0;
	std::uintptr_t end = 0;
	bool writable = false;
	std::string name;
};

// The mapping that holds the address at; false where none does, or where
// the list cannot be read.
static bool find_mapping(std::uintptr_t at, mapping &found)
{
	std::FILE *maps = std::fopen("/proc/self/maps", "r");
	if (maps == nullptr) {
		return false;
	}
	bool seen = false;
	char line[PATH_MAX + 128];
	while (!seen && std::fgets(line, sizeof line, maps) != nullptr) {
		mapping m;
		char perms[5] = {};
		int path = 0;
		line[std::strcspn(line, "\n")] = '\0';
		if (std::sscanf(line,
		        "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s %n",
		        &m.start, &m.end, perms, &path) < 3 ||
		    at < m.start || at >= m.end) {
			continue;
		}
		m.writable = perms[1] == 'w';
		m.name = line + path;
		found = m;
		seen = true;
	}
	std::fclose(maps);
	return seen;
}

// Where p lies: in which mapping of the process, or in none. The program's
// own file is the one that maps its code: /proc/self/exe would name the
// emulator or the loader that a program for another processor runs under.
// The heap is the mapping that the program break ends: Linux labels it
// [heap], and qemu-user, which keeps the break itself, does not.
static const char *region_of(const void *p)
{
	mapping code;
	if (!find_mapping(reinterpret_cast<std::uintptr_t>(&region_of), code)) {
		return "unknown: /proc/self/maps cannot be read";
	}
	mapping here;
	if (!find_mapping(reinterpret_cast<std::uintptr_t>(p), here)) {
		return "nowhere";
	}
	mapping heap;
	const bool has_heap =
	    find_mapping(reinterpret_cast<std::uintptr_t>(sbrk(0)) - 1, heap) &&
	    heap.name.empty();
	if (here.name == "[stack]") {
		return "the stack";
	}
	if (here.name == "[heap]" || (has_heap && here.start == heap.start)) {
		return "the heap";
	}
	if (here.name == code.name) {
		return here.writable ? "the program's writable data"
		                     : "the program's read-only data";
	}
	return "another mapping";
}

static void print_table(const char *after)
{
	std::printf("after %s, index %d:\n", after, pointer_table::index);
	for (std::int32_t i = 0; i < pointer_table::capacity; ++i) {
		const void *p = get_pointer(i);
		if (p == nullptr) {
			std::printf("%d  null\n", i);
		} else {
			std::printf("%d  %p  %s\n", i, p, region_of(p));
		}
	}
}

static void append_a_local()
{
	const std::int32_t local = stored::number;
	append_pointer(&local);
}

int main()
{
	const char *s = stored::text;
	std::int32_t a = stored::number;
	std::int32_t *b = &a;
	append_pointer(s);
	append_pointer(b);
	print_table("main's two appends");

	append_a_local();
	const auto *deleted = new std::int32_t(stored::number);
	append_pointer(deleted);
	delete deleted;
	print_table("a returned function's local and a deleted integer");
	return 0;
}
