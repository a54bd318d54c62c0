# What same_bytes_everywhere (same_bytes_everywhere.sh) must refuse
# (tests/cmake/refusals.cmake): over the records of a stand-in run, whose
# reference made three artefacts, and two ways, one to make them all and
# one the .deb alone. The ways' records as the reference's pass; one with
# an artefact of other bytes, one missing, one recorded twice in place of
# another, a way to make none, or a way that had not passed when the
# comparison began, are refused.
set(reference "1111  build/package/p.deb\n2222  build/package/p.tar.gz\n3333  build/windows-package/p.zip\n")
set(deb "1111  build/package/p.deb\n")
set(reference_sums "${reference}") # what the reference recorded
# run(CASE ALL DEB [WORDS] [WAYS]): the ways' records ALL and DEB; refused,
# saying WORDS, where they are given; WAYS, where given, in place of the two.
function(run case all deb)
  string(MAKE_C_IDENTIFIER "${case}" slot)
  set(dir "${work}/${slot}")
  file(MAKE_DIRECTORY "${dir}/sums")
  file(WRITE "${dir}/artifacts" "build/package/p.deb\nbuild/package/p.tar.gz\nbuild/windows-package/p.zip\n")
  file(WRITE "${dir}/sums/reference" "${reference_sums}")
  file(WRITE "${dir}/sums/every_one" "${all}")
  file(WRITE "${dir}/sums/the_deb" "${deb}")
  set(ways "'every_one|every artefact|.' 'the_deb|the .deb|\\.deb$'")
  if(ARGC GREATER 4)
    set(ways "${ARGV4}")
  endif()
  set(passed "declare -A step_passed=([every artefact]=1 [the .deb]=1)")
  if(case MATCHES "before")
    set(passed "declare -A step_passed=([every artefact]=1)")
  endif()
  set(text "source '${check}'\nscratch='${dir}'\nways=(${ways})\n${passed}\nsame_bytes_everywhere")
  expects("${case}" "${ARGV3}" BASH "${text}")
endfunction()
run("every way's artefacts the reference's" "${reference}" "${deb}")
string(REPLACE "2222" "2223" other "${reference}")
run("an artefact of other bytes" "${other}" "${deb}"
  "FAILED: artefacts not the reference's, byte for byte, from: every_one")
string(REPLACE "2222  build/package/p.tar.gz\n" "" fewer "${reference}")
run("an artefact that a way did not make" "${fewer}" "${deb}"
  "FAILED: artefacts not the reference's, byte for byte, from: every_one")
string(REPLACE "2222  build/package/p.tar.gz\n" "1111  build/package/p.deb\n" twice "${reference}")
run("an artefact recorded twice in place of another" "${twice}" "${deb}"
  "FAILED: artefacts not the reference's, byte for byte, from: every_one")
run("a way that recorded nothing" "${reference}" ""
  "FAILED: artefacts not the reference's, byte for byte, from: the_deb")
run("a way to make none of the artefacts" "${reference}" "${deb}"
  "FAILED: the_deb is to make none of the artefacts" "'every_one|every artefact|.' 'the_deb|the .deb|\\.rpm$'")
set(reference_sums "${fewer}")
run("a reference that recorded fewer sums than it has artefacts" "${fewer}" "${deb}"
  "FAILED: the reference recorded the sums of 2 of its 3 artefacts that every_one makes"
  "'every_one|every artefact|.'")
set(reference_sums "${reference}")
run("a comparison begun before a way had passed" "${reference}" "${deb}"
  "FAILED: the comparison began before \"the .deb\" had passed")
