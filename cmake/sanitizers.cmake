# GAS_SANITIZE builds every target with AddressSanitizer (LeakSanitizer with it) and
# UndefinedBehaviorSanitizer. Nothing recovers: the first report ends the process with a failure, so the test
# that triggered it fails. Benchmarks are left out of such a build, since the sanitizers distort every timing.
option(GAS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(GAS_SANITIZE)
  # float-cast-overflow: a real too large for the integer it is converted to (pixels, counts, positions).
  set(gas_sanitizers address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${gas_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${gas_sanitizers})
endif()
