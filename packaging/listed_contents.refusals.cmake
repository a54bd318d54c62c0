# What listed_contents.cmake must refuse (tests/cmake/refusals.cmake):
# small packages of each kind made here against a list of their contents
# made here, each refused where it holds a file fewer or one more than its
# kind's lines list, naming the file, or where it holds what another
# kind's lines list; each package that holds its kind's lines passes.
find_program(ar ar)
if(NOT ar)
  message(FATAL_ERROR "no ar (binutils) to make a .deb with")
endif()
file(WRITE ${work}/contents.txt "# kind path\n"
  "deb usr/bin/program\ndeb usr/share/doc/program/README.md\n"
  "tar.gz bin/program\ntar.gz share/doc/program/README.md\n"
  "zip bin/program.exe\nzip share/doc/program/README.md\n")
# package(<name> <kind> <file>...): <work>/<name>, a package of <kind> that
# holds each <file> (below a top directory, in an archive).
function(package name kind)
  set(tree ${work}/trees/${name})
  set(top ${tree})
  if(NOT kind STREQUAL "deb")
    set(top ${tree}/program-1.0)
  endif()
  foreach(file IN LISTS ARGN)
    file(WRITE ${top}/${file} "${file}\n")
  endforeach()
  if(kind STREQUAL "deb")
    file(WRITE ${work}/trees/${name}.debian-binary "2.0\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ../${name}.data.tar.gz .
      WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(MAKE_DIRECTORY ${work}/trees/${name}.ar)
    file(RENAME ${work}/trees/${name}.debian-binary ${work}/trees/${name}.ar/debian-binary)
    file(RENAME ${work}/trees/${name}.data.tar.gz ${work}/trees/${name}.ar/data.tar.gz)
    execute_process(COMMAND ${ar} rc ${work}/${name} debian-binary data.tar.gz
      WORKING_DIRECTORY ${work}/trees/${name}.ar COMMAND_ERROR_IS_FATAL ANY)
  else()
    set(format gnutar)
    set(flags czf)
    if(kind STREQUAL "zip")
      set(format zip)
      set(flags cf)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar ${flags} ${work}/${name} --format=${format}
      program-1.0 WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()
set(list -D CONTENTS=${work}/contents.txt)
package(right.deb deb usr/bin/program usr/share/doc/program/README.md)
package(right.tar.gz tar.gz bin/program share/doc/program/README.md)
package(right.zip zip bin/program.exe share/doc/program/README.md)
passes("a .deb, a .tar.gz and a .zip, each holding its lines"
  SCRIPT ${list} "-D PACKAGES=${work}/right.deb|${work}/right.tar.gz|${work}/right.zip")

package(short.tar.gz tar.gz share/doc/program/README.md)
refuses("a .tar.gz without its program" SAYING "short.tar.gz does not hold what ${work}/contents.txt lists for tar.gz: missing: bin/program; not listed: "
  SCRIPT ${list} -D PACKAGES=${work}/short.tar.gz)
package(long.zip zip bin/program.exe share/doc/program/README.md share/doc/program/extra.md)
refuses("a .zip with a file more" SAYING "long.zip does not hold what ${work}/contents.txt lists for zip: missing: (none); not listed: share/doc/program/extra.md "
  SCRIPT ${list} -D PACKAGES=${work}/long.zip)
package(short.deb deb usr/bin/program)
refuses("a .deb without its README" SAYING "short.deb does not hold what ${work}/contents.txt lists for deb: missing: usr/share/doc/program/README.md; "
  SCRIPT ${list} -D PACKAGES=${work}/short.deb)
package(other.deb deb bin/program share/doc/program/README.md)
refuses("a .deb that holds the .tar.gz's lines" SAYING "other.deb does not hold what"
  SCRIPT ${list} -D PACKAGES=${work}/other.deb)
package(right-too.tar.gz tar.gz bin/program share/doc/program/README.md)
refuses("a good .tar.gz beside a short one, each judged" SAYING "packages that do not hold what ${work}/contents.txt lists: ${work}/short.tar.gz "
  SCRIPT ${list} "-D PACKAGES=${work}/right-too.tar.gz|${work}/short.tar.gz")
