/* Any use of floating point makes the compiler ask for _fltused, which the
 * start-up must provide, or nothing links: this program only has to link
 * and end with status 0. */
int main(void)
{
	volatile double d = 2.5;
	return d > 2.0 ? 0 : 1;
}
