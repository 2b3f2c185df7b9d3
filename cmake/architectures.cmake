# The architecture of the programs that run on the build machine on macOS, whatever
# CMAKE_OSX_ARCHITECTURES asks of the app.

# Builds the given executables (the tests, the benchmarks, the helper programs) for the host alone
# on macOS, since the GoogleTest and Google Benchmark libraries they link are built for it alone.
# CMake names a Mac's processor arm64 or x86_64, as the compiler's -arch does.
function(zandrel_build_for_host)
  if(APPLE)
    set_target_properties(${ARGN} PROPERTIES OSX_ARCHITECTURES ${CMAKE_HOST_SYSTEM_PROCESSOR})
  endif()
endfunction()
