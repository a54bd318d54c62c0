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
#include <unistd.h>

// Where p lies: in which mapping of the process, or in none.
static const char *region_of(const void *p)
{
	char self[PATH_MAX] = {};
	if (readlink("/proc/self/exe", self, sizeof self - 1) < 0) {
		return "unknown: /proc/self/exe cannot be read";
	}
	std::FILE *maps = std::fopen("/proc/self/maps", "r");
	if (maps == nullptr) {
		return "unknown: /proc/self/maps cannot be read";
	}
	const auto at = reinterpret_cast<std::uintptr_t>(p);
	const char *region = "nowhere";
	char line[PATH_MAX + 128];
	while (std::fgets(line, sizeof line, maps) != nullptr) {
		std::uintptr_t start = 0;
		std::uintptr_t end = 0;
		char perms[5] = {};
		int path = 0;
		line[std::strcspn(line, "\n")] = '\0';
		if (std::sscanf(line,
		        "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s %n", &start,
		        &end, perms, &path) < 3 ||
		    at < start || at >= end) {
			continue;
		}
		const char *name = line + path;
		if (std::strcmp(name, "[stack]") == 0) {
			region = "the stack";
		} else if (std::strcmp(name, "[heap]") == 0) {
			region = "the heap";
		} else if (std::strcmp(name, self) == 0) {
			region = perms[1] == 'w'
			    ? "the program's writable data"
			    : "the program's read-only data";
		} else {
			region = "another mapping";
		}
	}
	std::fclose(maps);
	return region;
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
