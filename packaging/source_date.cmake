# The date of the sources, which the packages carry as the time of every
# entry when SOURCE_DATE_EPOCH does not say otherwise: so that two builds
# of the same sources give the same bytes without being told. Sets
# POINTER_TABLE_DEMO_SOURCE_DATE (seconds since 1970-01-01 UTC, or empty
# where the sources do not tell), POINTER_TABLE_DEMO_SOURCE_DATE_FROM
# (where it came from) and POINTER_TABLE_DEMO_SOURCE_DATE_MISSING (why
# there is none, and what to do; empty where there is one), taking, in
# this order:
#  1. packaging/source_date.txt, which git archive fills in with the last
#     commit's date (export-subst in .gitattributes): a release tarball;
#  2. the last commit's date, where the sources are a git work tree of
#     their own.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source_date.txt POINTER_TABLE_DEMO_SOURCE_DATE
  LIMIT_COUNT 1)
set(POINTER_TABLE_DEMO_SOURCE_DATE_FROM "packaging/source_date.txt")
if(NOT POINTER_TABLE_DEMO_SOURCE_DATE MATCHES "^[0-9]+$")
  set(POINTER_TABLE_DEMO_SOURCE_DATE "")
  find_program(POINTER_TABLE_DEMO_GIT git)
  mark_as_advanced(POINTER_TABLE_DEMO_GIT)
  if(POINTER_TABLE_DEMO_GIT)
    execute_process(COMMAND ${POINTER_TABLE_DEMO_GIT} rev-parse --show-toplevel
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_VARIABLE git_said ERROR_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(status EQUAL 0 AND top)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
    endif()
    if(status EQUAL 0 AND top STREQUAL source)
      execute_process(COMMAND ${POINTER_TABLE_DEMO_GIT} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE POINTER_TABLE_DEMO_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE git_said ERROR_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
      set(POINTER_TABLE_DEMO_SOURCE_DATE_FROM "the last commit")
      # A new commit must configure the tree again, for its date.
      if(EXISTS ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
          ${PROJECT_SOURCE_DIR}/.git/logs/HEAD)
      endif()
    endif()
  endif()
  if(NOT POINTER_TABLE_DEMO_SOURCE_DATE MATCHES "^[0-9]+$")
    set(POINTER_TABLE_DEMO_SOURCE_DATE "")
  endif()
endif()
set(POINTER_TABLE_DEMO_SOURCE_DATE_MISSING "")
if(POINTER_TABLE_DEMO_SOURCE_DATE STREQUAL "")
  # Sources with a .git of their own have a history, which git may refuse
  # to read: a clone that another user owns, say. Then what git said, and
  # the ways out, are the reason.
  if(EXISTS ${PROJECT_SOURCE_DIR}/.git AND POINTER_TABLE_DEMO_GIT AND NOT status EQUAL 0)
    string(REGEX REPLACE "[ \t\r\n]+" " " git_said "${git_said}")
    string(CONCAT POINTER_TABLE_DEMO_SOURCE_DATE_MISSING "git cannot read the history of "
      "${PROJECT_SOURCE_DIR} (status ${status}: ${git_said}), which gives the "
      "sources their date. Let git read it (git config --global --add safe.directory "
      "<the clone>, for a clone that another user owns), or set SOURCE_DATE_EPOCH to "
      "the last commit's date (git log -1 --format=%ct, as the clone's owner gives it).")
  else()
    string(CONCAT POINTER_TABLE_DEMO_SOURCE_DATE_MISSING "The sources carry no date (no git "
      "history, no date in packaging/source_date.txt). Set SOURCE_DATE_EPOCH.")
  endif()
endif()
