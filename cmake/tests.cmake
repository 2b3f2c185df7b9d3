# How the tests are registered: every GoogleTest program (zandrel_discover_tests), and the timed
# tests among all of them.
#
# Tests that assert a wall-clock bound measure the product only where nothing else of the suite
# competes for the CPU. They carry the label `timed` and claim a processor each, which is all any
# of them keeps busy (a window's start, a tool's run), so a CTest run gives each a core of its
# own; scripts/test keeps the rest of its run from competing with them (its two plans say how).

# Marks the given CTest tests as timed.
function(zandrel_timed_tests)
  set_tests_properties(${ARGN} PROPERTIES LABELS timed PROCESSORS 1)
endfunction()

# gtest_discover_tests for TARGET, where the test suites whose names end in `Timing` are the
# timed ones; in a sanitizer build they leave their wall-clock figures out, and are not. Further
# arguments go to both discoveries (TEST_PREFIX, say). Listing the tests runs
# each new binary once at build time; a freshly linked binary can take seconds to start the first
# time (macOS checks it), more than CMake's 5 s default allows.
function(zandrel_discover_tests target)
  if(ZANDREL_SANITIZE)
    gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    return()
  endif()
  gtest_discover_tests(${target} TEST_FILTER "-*Timing.*" ${ARGN}
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  gtest_discover_tests(${target} TEST_FILTER "*Timing.*" ${ARGN}
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS timed PROCESSORS 1)
endfunction()

# Registers the shell test NAME, running COMMAND..., that runs on macOS as well; on Linux it also
# runs as macos.NAME through the stand-in Mac of tests/as_macos.sh (macOS's answers and its
# versions of the commands both systems have), so a fault only a Mac's commands show fails here
# the day it is written. Sets `registered`, in the caller, to the names registered.
function(zandrel_macos_shell_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set(names ${name})
  if(NOT APPLE)
    add_test(NAME macos.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/as_macos.sh ${ARGN})
    list(APPEND names macos.${name})
  endif()
  set(registered ${names} PARENT_SCOPE)
endfunction()
