# What relative_links.cmake must refuse (tests/cmake/refusals.cmake): small
# trees of documents written here, laid out as the sources are (README.md
# and docs/*.md), each refused for the one link that leads to nothing,
# naming it, or for holding no relative link at all; the tree whose every
# link leads to a file or a folder that is there passes. A check that
# tested the page's folder, or the link without it, would pass them.
# tree(<name> <README text> <docs/guide.md text>): <work>/<name>, with the
# files that the links below lead to.
function(tree name readme guide)
  file(WRITE ${work}/${name}/README.md "${readme}")
  file(WRITE ${work}/${name}/docs/guide.md "${guide}")
  file(WRITE ${work}/${name}/LICENSE "licence\n")
  file(MAKE_DIRECTORY ${work}/${name}/examples)
endfunction()
set(guide "Back to [the README](../README.md#top), and [the web](https://example.org/x.md).\n")
tree(right "See [the guide](docs/guide.md), [the licence](LICENSE) and [the examples](examples).\n"
  "${guide}")
passes("links to a page, with an anchor, a file and a folder" SCRIPT -D SOURCE_DIR=${work}/right)
tree(missing "See [the guide](docs/guide.md) and [the notes](docs/notes.md).\n" "${guide}")
refuses("a README link to a page that is not there" SAYING "README.md: docs/notes.md"
  SCRIPT -D SOURCE_DIR=${work}/missing)
tree(below "See [the guide](docs/guide.md).\n" "And [the licence](LICENSE).\n")
refuses("a link in docs/ that leads from the top, not from its page" SAYING "guide.md: LICENSE"
  SCRIPT -D SOURCE_DIR=${work}/below)
tree(none "No links.\n" "None here.\n")
refuses("documents without a relative link" SAYING "no relative link found"
  SCRIPT -D SOURCE_DIR=${work}/none)
