# Which architecture the programs that run on the build machine are built for on macOS, whatever
# CMAKE_OSX_ARCHITECTURES asks of the app. Plain functions, so the choice can be checked by
# `cmake -P tests/cmake/architectures_test.cmake` on any system.

# The architecture of the tests, the benchmarks and the helper programs, whatever the app's: the
# host's, since the GoogleTest and Google Benchmark libraries they link are built for it alone.
function(zandrel_host_architecture hostProcessor result)
  if(hostProcessor MATCHES "^(arm64|aarch64)$")
    set(${result} "arm64" PARENT_SCOPE)
  else()
    set(${result} "x86_64" PARENT_SCOPE)
  endif()
endfunction()

# Builds the given executables for the host alone on macOS (see zandrel_host_architecture).
function(zandrel_build_for_host)
  if(APPLE)
    zandrel_host_architecture(${CMAKE_HOST_SYSTEM_PROCESSOR} hostArchitecture)
    set_target_properties(${ARGN} PROPERTIES OSX_ARCHITECTURES ${hostArchitecture})
  endif()
endfunction()
