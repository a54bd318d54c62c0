# What manual_page.cmake must refuse (tests/cmake/refusals.cmake): small
# pages written here, each refused for its one fault, in its own words (a
# title that names another version; a line that mandoc's linter reports,
# which a check that read only mandoc's status, or only its silence, could
# let by); the page without them passes.
#   -D MANDOC=<mandoc> [-D SKIP_REASON=<why there is none>]
set(body ".SH NAME\npointer_table_demo \\- a page\n.SH DESCRIPTION\nIt prints two lines.\n")
set(title ".TH POINTER_TABLE_DEMO 1 2024-01-01 \"pointer_table_demo 1.2.3\" \"User Commands\"\n")
file(WRITE ${work}/right.1 "${title}${body}")
passes("a page of version 1.2.3, clean" SCRIPT -D MANDOC=${MANDOC} -D PAGE=${work}/right.1
  -D VERSION=1.2.3)
refuses("the page of version 1.2.3 held to 1.2.4" SAYING "does not name version 1.2.4"
  SCRIPT -D MANDOC=${MANDOC} -D PAGE=${work}/right.1 -D VERSION=1.2.4)
file(WRITE ${work}/spaces.1 "${title}${body}A line that ends in a space. \n")
refuses("a line that ends in white space" SAYING "whitespace at end of input line"
  SCRIPT -D MANDOC=${MANDOC} -D PAGE=${work}/spaces.1 -D VERSION=1.2.3)
file(WRITE ${work}/unknown.1 "${title}${body}.XY not a macro\n")
refuses("a macro that man(7) does not know" SAYING "skipping unknown macro: .XY"
  SCRIPT -D MANDOC=${MANDOC} -D PAGE=${work}/unknown.1 -D VERSION=1.2.3)
