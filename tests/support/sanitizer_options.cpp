// The sanitizers' settings for the test executables of a GAS_SANITIZE build; the runtime asks for them at
// start-up, before it reads any environment variable, so they hold for ctest's runs and for the listing
// of the tests at build time alike. Every report ends the test with a failure; leaks are looked for when
// the process exits.
extern "C" const char* __asan_default_options() {
  return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:"
         "detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
