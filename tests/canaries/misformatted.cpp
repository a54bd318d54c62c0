// A deliberate layout fault for clang-format.
int   main( ) { return 0 ; }
