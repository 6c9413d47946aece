#!/usr/bin/env bash
# One check of tools/start.sh: start_script_test.sh CHECK SOURCE_DIR WORK_FOLDER. The script runs from a
# scratch tree of the test's own (WORK_FOLDER), beside a setup script that installs nothing and a small
# project whose three programs only note how they were started (and, asked to, wait), and whose other target
# does not compile, so that building it would fail. Every fault found is named on standard error; the check
# fails when there is any.
set -uo pipefail
check="$1" source="$2" work="$3"

faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

rm -rf "$work"
mkdir -p "$work/tools"
trap 'rm -rf "$work"' EXIT
cp "$source/tools/start.sh" "$work/tools/start.sh"
echo 'exit 0' > "$work/tools/setup.sh"
cat > "$work/CMakeLists.txt" << 'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(StartScriptStub LANGUAGES CXX)
file(WRITE ${CMAKE_BINARY_DIR}/build_testing "${BUILD_TESTING}")
foreach(program IN ITEMS presentation:Lunsett presentation:Corvale presentation:Brisken)
  string(REPLACE ":" ";" program ${program})
  list(GET program 0 folder)
  list(GET program 1 name)
  add_executable(${name} program.cpp)
  target_compile_definitions(${name} PRIVATE PROGRAM="${name}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
endforeach()
add_executable(unit_tests unit_tests.cpp)
CMAKE
cat > "$work/program.cpp" << 'CPP'
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Notes the program's name, display and access file in the file STUB_LOG names; waits when STUB_WAIT is set.
int main() {
  const char* display = std::getenv("DISPLAY");
  const char* authority = std::getenv("XAUTHORITY");
  if (std::FILE* log = std::fopen(std::getenv("STUB_LOG"), "a")) {
    std::fprintf(log, "%s %s %s\n", PROGRAM, display ? display : "-", authority ? authority : "-");
    std::fclose(log);
  }
  if (std::getenv("STUB_WAIT")) pause();
  return 0;
}
CPP
echo '#error "the start script builds the programs only"' > "$work/unit_tests.cpp"

log="$work/started.log"
start() { STUB_LOG="$log" bash "$work/tools/start.sh" "$@"; }

case "$check" in
  quiet-when-up-to-date)
    first="$(WAYLAND_DISPLAY=stub start 2>&1)" || fault "the first start failed: $first"
    second="$(WAYLAND_DISPLAY=stub start 2>&1)" || fault "the second start failed: $second"
    [ -z "$second" ] || fault "a start with nothing to build says: $second"
    [ "$(grep -c '^Lunsett ' "$log" 2> /dev/null)" = 2 ] || fault "Lunsett was not started twice: $(cat "$log" 2>&1)"
    ;;

  programs-only)
    output="$(WAYLAND_DISPLAY=stub start brisken 2>&1)" || fault "the start failed (did it build more than the programs?): $output"
    [ "$(cat "$work/build-programs/build_testing" 2> /dev/null)" = OFF ] ||
      fault "the programs' build has tests on: BUILD_TESTING=$(cat "$work/build-programs/build_testing" 2>&1)"
    ;;

  names-in-any-case)
    for name in Corvale BRISKEN lunsett; do
      output="$(WAYLAND_DISPLAY=stub start "$name" 2>&1)" || fault "start.sh $name failed: $output"
    done
    [ "$(cut -d' ' -f1 "$log" 2> /dev/null | tr '\n' ' ')" = "Corvale Brisken Lunsett " ] ||
      fault "not the programs named: $(cat "$log" 2>&1)"
    ;;

  dead-display)
    number=90
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
    output="$(env -u WAYLAND_DISPLAY DISPLAY=":$number" STUB_LOG="$log" bash "$work/tools/start.sh" 2>&1)"
    status=$?
    [ "$status" -eq 1 ] || fault "a dead display ends with status $status, not 1: $output"
    grep -q "DISPLAY=:$number names no X server" <<< "$output" || fault "no clear message for a dead display: $output"
    [ ! -s "$log" ] || fault "the program was started on a dead display: $(cat "$log")"
    ;;

  interrupted)
    # Built first, so that the virtual screen's start is all that is timed below.
    WAYLAND_DISPLAY=stub start > /dev/null 2>&1 || fault "the build failed"
    : > "$log"
    # As a job of its own (job control on), in a process group of its own and with Ctrl+C's signal not
    # ignored, as a terminal runs it: the signal then goes to the whole group, as Ctrl+C sends it.
    set -m
    env -u DISPLAY -u WAYLAND_DISPLAY STUB_LOG="$log" STUB_WAIT=1 bash "$work/tools/start.sh" corvale \
      > "$work/start.out" 2>&1 &
    leader=$!
    set +m
    for _ in $(seq 100); do [ -s "$log" ] && break; sleep 0.1; done
    read -r program display authority < "$log" || { fault "the program did not start: $(cat "$work/start.out")"; exit 1; }
    [ -f "$authority" ] || fault "no access file $authority while the program runs"
    kill -INT -- "-$leader"
    wait "$leader"
    status=$?
    [ "$status" -eq 130 ] || fault "Ctrl+C ends the script with status $status, not 130"
    [ ! -e "$(dirname "$authority")" ] || fault "the virtual screen's access folder $(dirname "$authority") is left behind"
    for _ in $(seq 50); do [ -e "/tmp/.X${display#:}-lock" ] || break; sleep 0.1; done
    [ ! -e "/tmp/.X${display#:}-lock" ] || fault "the virtual screen $display is still running"
    ;;

  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
exit $((faults > 0))
