# Sets pointer_table_demo_gtest_main to the GoogleTest target that the test
# programs link, from GoogleTest 1.12 or later (the tests use GTEST_FLAG_SET
# and matchers in death tests). A parent project's own GoogleTest comes
# first; otherwise, in this order:
#  1. an installed copy (on Debian: libgtest-dev), if a test program links
#     with it: one built for another C++ library (libstdc++'s, with
#     -stdlib=libc++ given) is passed over;
#  2. the sources in /usr/src/googletest (on Debian: googletest), when they
#     are recent enough, built alongside the tests;
#  3. a pinned release, downloaded once as an archive and checked against
#     its hash, unless FETCHCONTENT_FULLY_DISCONNECTED is on (as debhelper
#     sets it), which downloads nothing: then only a copy that an earlier
#     configure of this tree unpacked is used. Where it cannot be had,
#     configure stops, saying what to install or how to build without the
#     tests.
# None of a parent's settings is changed, and no name is added beside
# GoogleTest's own.
foreach(pointer_table_demo_gtest_main IN ITEMS GTest::gtest_main gtest_main)
  if(TARGET ${pointer_table_demo_gtest_main})
    return()
  endif()
endforeach()
set(pointer_table_demo_gtest_main GTest::gtest_main)
set(pointer_table_demo_gtest_minimum 1.12)
find_package(GTest ${pointer_table_demo_gtest_minimum} CONFIG QUIET)
if(GTest_FOUND)
  try_compile(pointer_table_demo_gtest_links ${CMAKE_CURRENT_BINARY_DIR}/gtest_links
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/gtest_links.cpp
    LINK_LIBRARIES GTest::gtest_main
    CXX_STANDARD 17
    OUTPUT_VARIABLE pointer_table_demo_gtest_link_output)
  if(pointer_table_demo_gtest_links)
    return()
  endif()
  message(STATUS "The installed GoogleTest (${GTest_DIR}) does not link with "
    "this build's compiler and C++ library; building GoogleTest from its "
    "sources instead")
endif()

set(pointer_table_demo_local_googletest /usr/src/googletest)
if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST
    AND EXISTS ${pointer_table_demo_local_googletest}/CMakeLists.txt)
  file(STRINGS ${pointer_table_demo_local_googletest}/CMakeLists.txt
    pointer_table_demo_local_version REGEX "set\\(GOOGLETEST_VERSION")
  string(REGEX MATCH "[0-9.]+" pointer_table_demo_local_version
    "${pointer_table_demo_local_version}")
  if(pointer_table_demo_local_version VERSION_GREATER_EQUAL
      pointer_table_demo_gtest_minimum)
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST ${pointer_table_demo_local_googletest})
  endif()
endif()

set(pointer_table_demo_gtest_release
  https://github.com/google/googletest/archive/refs/tags/release-1.12.1.tar.gz)
set(pointer_table_demo_gtest_hash
  SHA256=81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2)
include(FetchContent)
if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND FETCHCONTENT_FULLY_DISCONNECTED
    AND NOT EXISTS ${FETCHCONTENT_BASE_DIR}/googletest-src/CMakeLists.txt)
  message(FATAL_ERROR "The tests need GoogleTest 1.12 or later, and "
    "FETCHCONTENT_FULLY_DISCONNECTED forbids its download: install the package "
    "libgtest-dev or googletest, or configure with -D BUILD_TESTING=OFF.")
endif()
# Downloaded here, once, in a single try: FetchContent's own download
# retries for more than a minute before it says that there is no network.
if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND NOT FETCHCONTENT_FULLY_DISCONNECTED)
  set(pointer_table_demo_gtest_archive
    ${CMAKE_CURRENT_BINARY_DIR}/googletest-release-1.12.1.tar.gz)
  if(EXISTS ${pointer_table_demo_gtest_archive})
    file(SHA256 ${pointer_table_demo_gtest_archive} pointer_table_demo_gtest_hash_found)
  endif()
  string(REPLACE "SHA256=" "" pointer_table_demo_gtest_hash_wanted
    ${pointer_table_demo_gtest_hash})
  if(NOT pointer_table_demo_gtest_hash_found STREQUAL pointer_table_demo_gtest_hash_wanted)
    # The download's status first, then its hash: offline, the hash of
    # what was not downloaded says nothing.
    file(DOWNLOAD ${pointer_table_demo_gtest_release} ${pointer_table_demo_gtest_archive}
      TIMEOUT 120 INACTIVITY_TIMEOUT 30 STATUS pointer_table_demo_gtest_download)
    list(GET pointer_table_demo_gtest_download 0 pointer_table_demo_gtest_download_status)
    if(NOT pointer_table_demo_gtest_download_status EQUAL 0)
      file(REMOVE ${pointer_table_demo_gtest_archive})
      list(GET pointer_table_demo_gtest_download 1 pointer_table_demo_gtest_download_error)
      message(FATAL_ERROR "The tests need GoogleTest 1.12 or later: none is "
        "installed (on Debian: the package libgtest-dev), its sources are not "
        "in ${pointer_table_demo_local_googletest} (the package googletest), and "
        "${pointer_table_demo_gtest_release} could not be downloaded "
        "(${pointer_table_demo_gtest_download_error}). Install one of them, or "
        "build the program without its tests: cmake --workflow --preset run, "
        "or configure with -D BUILD_TESTING=OFF.")
    endif()
    file(SHA256 ${pointer_table_demo_gtest_archive} pointer_table_demo_gtest_hash_found)
    if(NOT pointer_table_demo_gtest_hash_found STREQUAL pointer_table_demo_gtest_hash_wanted)
      file(REMOVE ${pointer_table_demo_gtest_archive})
      message(FATAL_ERROR "${pointer_table_demo_gtest_release} was downloaded, but its "
        "SHA-256 is ${pointer_table_demo_gtest_hash_found}, not the pinned "
        "${pointer_table_demo_gtest_hash_wanted}: it is not GoogleTest's release. "
        "Install the package libgtest-dev or googletest, or configure with -D BUILD_TESTING=OFF.")
    endif()
  endif()
  set(pointer_table_demo_gtest_release ${pointer_table_demo_gtest_archive})
endif()

FetchContent_Declare(googletest
  URL ${pointer_table_demo_gtest_release}
  URL_HASH ${pointer_table_demo_gtest_hash}
  DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
# GoogleTest's options, set for this directory alone rather than forced into
# the cache, where a parent's own choices live. (Its CMakeLists.txt asks for
# CMake 3.5, so option() must be told to honour these.)
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
# With MSVC, the C runtime DLL, as the tests use by default.
set(gtest_force_shared_crt ON)
FetchContent_MakeAvailable(googletest)
# Releases before 1.13 have no GTest:: aliases.
set(pointer_table_demo_gtest_main gtest_main)
# Not our code: its warnings are not ours to fail on. With MSVC, GoogleTest
# compiles itself with -W4 -WX whatever COMPILE_WARNING_AS_ERROR says, so a
# newer compiler's new warning would stop the tests from building; /WX-
# comes after its own flags on the command line, and the last one counts.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
if(MSVC)
  target_compile_options(gtest PRIVATE /WX-)
  target_compile_options(gtest_main PRIVATE /WX-)
endif()
# Nor is its speed under test: optimised a little, it compiles in half the
# time, once for each target that builds it.
if(NOT MSVC)
  target_compile_options(gtest PRIVATE -O1)
  target_compile_options(gtest_main PRIVATE -O1)
endif()
