# What door_refused (doors_refused.sh) must refuse
# (tests/cmake/refusals.cmake): stand-in commands, each run as a door that
# must be refused, saying what to do. A command that passes, and one that
# fails without those words, must be refused; one that fails saying them,
# however its lines are wrapped, passes.
# door(<what> <command's text> [<words>]): door_refused over a command
# that does as <command's text> (sh) says, which must say "put it before -P".
function(door what text)
  set(run "source '${check}'\ndoor_refused 'the stand-in' 'put it before -P' '${work}' sh -c '${text}'")
  expects("${what}" "${ARGV2}" BASH "${run}")
endfunction()
door("a door that fails, saying what to do" "echo put it before -P >&2; exit 1")
door("a door that fails, saying it on two lines" "printf \"put it\\n  before -P\\n\"; exit 2")
door("a door that opens" "echo put it before -P; exit 0" "FAILED: the stand-in was not refused")
door("a door that fails, saying something else" "echo no; exit 1"
  "FAILED: the stand-in: no word of put it before -P")
