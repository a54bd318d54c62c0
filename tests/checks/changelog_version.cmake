# Checks that the top entry of packaging/debian/changelog, which a release
# adds, is for the version that project() names, which a release sets: a
# release that forgets either fails here, not only when it is packaged.
#   cmake -D VERSION=... -D CHANGELOG_VERSION=... -P changelog_version.cmake
if(NOT CHANGELOG_VERSION STREQUAL VERSION)
  message(FATAL_ERROR "project() names version ${VERSION}, but the top entry "
    "of packaging/debian/changelog is for ${CHANGELOG_VERSION}: a release "
    "sets the one and adds the other (docs/maintaining.md).")
endif()
