# What refused (refused_packages.sh) must refuse (tests/cmake/refusals.cmake):
# stand-ins for the package workflow, run in a scratch directory laid out as
# .ci/run's, each refused for its one fault: one that makes its packages,
# one that fails in other words, one that fails as it must but leaves a
# .deb; one that fails naming what is wrong and makes nothing passes.
# judged(<what> <text> [<words>]): refused over a stand-in that does as
# <text> (sh) says, which must say SOURCE_DATE_EPOCH is "x".
function(judged what text)
  file(MAKE_DIRECTORY ${work}/${what}/refused)
  string(CONCAT run "source '${SOURCE_DIR}/.ci/steps/doors_refused.sh'\nsource '${check}'\n"
    "scratch='${work}/${what}'\n"
    "refused 'the stand-in' 'SOURCE_DATE_EPOCH is \"x\"' sh -c '${text}'")
  expects("${what}" "${ARGV2}" BASH "${run}")
endfunction()
set(said "echo SOURCE_DATE_EPOCH is \\\"x\\\"")
set(deb "mkdir -p build/package && : >build/package/a.deb")
judged(refused-cleanly "${said}; exit 1")
judged(made "${deb}; exit 0" "FAILED: the stand-in was not refused")
judged(other-words "echo no; exit 1" "FAILED: the stand-in: no word of SOURCE_DATE_EPOCH")
judged(left-a-deb "${said}; ${deb}; exit 1" "FAILED: the stand-in: a .deb was made")
