# Our own code is compiled with the common warnings; third-party headers come in as system headers.
# Warnings are errors in our own builds only: tools/test.sh (and so CI) and the presets configure with
# CMAKE_COMPILE_WARNING_AS_ERROR=ON, which CMake turns into -Werror for every target. A user's plain cmake
# build leaves it off, so that a warning new to another compiler or optimization level never stops it.
function(gas_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
