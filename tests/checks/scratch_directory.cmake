# scratch_directory(<variable> <base>): sets <variable> to an empty
# directory that this run of the script has to itself until it ends, under
# <base>. Runs of the suite that share a build tree each get their own:
# every slot <base>/<n> is claimed with an inter-process lock on it, which
# the system releases when the process that holds it ends, however it ends,
# so a slot is reused only once it is free, and emptied first.
function(scratch_directory variable base)
  foreach(slot RANGE 0 99)
    set(dir ${base}/${slot})
    file(MAKE_DIRECTORY ${dir})
    file(LOCK ${dir} DIRECTORY GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
    if(locked EQUAL 0)
      file(REMOVE_RECURSE ${dir}/work)
      file(MAKE_DIRECTORY ${dir}/work)
      set(${variable} ${dir}/work PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no free scratch directory under ${base}: 100 runs at once?")
endfunction()
