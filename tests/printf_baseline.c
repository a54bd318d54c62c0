/*
 * The C baseline for the program's cost: its output path in plain C, with
 * the same calls, the same checks and the same report, and no table.
 */
#include <errno.h>
#include <stdio.h>
#include <string.h>

static int cannot_write(const char *reason)
{
	fprintf(stderr,
	    "pointer_table_demo: cannot write standard output: %s\n", reason);
	return 1;
}

int main(void)
{
	const char *s = "some data!";
	const int a = 10;

	if (printf("\n b2 arsebuli nishvneloba *b2=%d", a) < 0 ||
	    printf("\n s2 masivia s2[]=%s\n", s) < 0 || fflush(stdout) == EOF) {
		return cannot_write(strerror(errno));
	}
	if (ferror(stdout) != 0) {
		return cannot_write("write error");
	}
	if (fclose(stdout) == EOF) {
		return cannot_write(strerror(errno));
	}
	return 0;
}
