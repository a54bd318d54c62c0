// A deliberate error that only a conforming compiler reports: a statement
// that depends on no template parameter, in a template that nothing
// instantiates. With two-phase name lookup it is checked where the template
// is written, and the compiler names the variable. clang-cl 14 without
// /permissive- parses a template's body only where it is instantiated
// (-fdelayed-template-parsing), and builds this.
template <typename T> int never_instantiated(T)
{
	int deliberately_mistyped = "text";
	return deliberately_mistyped;
}

int main()
{
	return 0;
}
