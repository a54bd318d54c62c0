# What same_bytes_everywhere (same_bytes_everywhere.sh) must refuse
# (tests/cmake/refusals.cmake): the record of a run of two ways, in a
# scratch directory laid out as .ci/run's, with the reference's artefacts
# and sums and each way's sums; each refused for its one fault (an
# artefact of another way's bytes, one that a way did not make, a way that
# is to make none), and the run where every way made the reference's bytes
# passed. A count compared with <=, or a way's count taken from its own
# record, would pass them.
set(run [==[
source "$check"
scratch=$work
mkdir -p "$scratch/sums"
printf '%s\n' build/package/a.deb build/package/a.tar.gz build/windows-package/a.zip >"$scratch/artifacts"
printf '%s\n' '1111  build/package/a.deb' '2222  build/package/a.tar.gz' '3333  build/windows-package/a.zip' \
	>"$scratch/sums/reference"
ways=('linux_way|the Linux packages again|\.(deb|tar\.gz)$' 'windows_way|the .zip again|\.zip$')
cp "$scratch/sums/reference" "$scratch/sums/linux_way"
cp "$scratch/sums/reference" "$scratch/sums/windows_way"
]==])
# judged(<what> <fault> [<words>]): the record above, with <fault> (bash)
# done to it before the step runs.
set(n 0)
function(judged what fault)
  math(EXPR n "${n} + 1")
  set(n ${n} PARENT_SCOPE)
  file(MAKE_DIRECTORY ${work}/${n})
  set(text "check='${check}' work='${work}/${n}'\n${run}${fault}\nsame_bytes_everywhere")
  if(ARGC EQUAL 2)
    passes("${what}" BASH "${text}")
  else()
    refuses("${what}" SAYING "${ARGV2}" BASH "${text}")
  endif()
endfunction()
judged("two ways that each made the reference's bytes" ":")
judged("a .deb of other bytes" "sed -i 's/^1111 /9999 /' \"$scratch/sums/linux_way\""
  "FAILED: 2 of 3 artefacts were the reference's")
judged("a .zip that a way did not make" "sed -i '/a\\.zip$/d' \"$scratch/sums/windows_way\""
  "FAILED: 2 of 3 artefacts were the reference's")
judged("a way that is to make none of the artefacts"
  "ways+=('other_way|nothing|\\.rpm$'); : >\"$scratch/sums/other_way\""
  "FAILED: other_way is to make none of the artefacts")
