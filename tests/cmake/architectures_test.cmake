# Checks which architecture the host-run programs are built for on macOS.
# Run with: cmake -P tests/cmake/architectures_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/architectures.cmake)

set(failures 0)
macro(expect what expected actual)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: expected '${expected}', got '${actual}'")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

foreach(case "arm64|arm64" "aarch64|arm64" "x86_64|x86_64")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 processor)
  list(GET case 1 expected)
  zandrel_host_architecture(${processor} host)
  expect("tests on a ${processor} host" "${expected}" "${host}")
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failed")
endif()
message(STATUS "architectures: all checks passed")
