// Deliberate findings for clang-tidy, one in each family of checks that
// .clang-tidy turns on; each is marked with the check that must report it.
#include <cstdlib>
#include <string>
#include <vector>

int main()
{
	const int *p = 0; // expect: modernize-use-nullptr
	int unset; // expect: cppcoreguidelines-init-variables
	unset = std::rand(); // expect: cert-msc50-cpp
	const std::vector<std::string> words(2, "word");
	std::size_t letters = 0;
	for (const std::string word : words) { // expect: performance-for-range-copy
		letters += word.size();
	}
	if (letters) { // expect: readability-implicit-bool-conversion
		return p == nullptr ? 1 : 2;
	}
	const int zero = unset - unset;
	if (unset > 100) {
		return 1 / zero; // expect: clang-analyzer-core.DivideZero
	}
	if (unset > 0) { // expect: bugprone-branch-clone
		letters = 3;
	} else {
		letters = 3;
	}
	return static_cast<int>(letters);
}
