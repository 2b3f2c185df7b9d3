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

# Builds the given libraries, which the app and the host's programs both link, for the app's
# architectures and the host's on macOS: with CMAKE_OSX_ARCHITECTURES set to one that leaves the
# host's out (arm64 on an Intel Mac), libraries built for the app alone could not be linked into
# the tests or the README picture's drawing program. Each program takes its own architecture's
# part of them.
function(zandrel_build_for_app_and_host)
  if(APPLE AND CMAKE_OSX_ARCHITECTURES)
    set(architectures ${CMAKE_OSX_ARCHITECTURES} ${CMAKE_HOST_SYSTEM_PROCESSOR})
    list(REMOVE_DUPLICATES architectures)
    set_target_properties(${ARGN} PROPERTIES OSX_ARCHITECTURES "${architectures}")
  endif()
endfunction()
