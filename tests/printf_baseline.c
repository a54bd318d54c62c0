/* The same two lines from plain C: the yardstick for the program's cost. */
#include <stdio.h>

int main(void)
{
	printf("\n b2 arsebuli nishvneloba *b2=%d", 10);
	printf("\n s2 masivia s2[]=%s\n", "some data!");
	return 0;
}
