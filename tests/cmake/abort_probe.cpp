// Writes nothing and ends by std::abort(): whatever reaches standard error
// when it runs is what the runner that started it adds of its own.
#include <cstdlib>

int main()
{
	std::abort();
}
