#!/usr/bin/env bash
# One check of the source archive: source_archive_test.sh CHECK SOURCE_DIR WORK_FOLDER, where SOURCE_DIR is
# the tree the suite builds from (only read) and WORK_FOLDER a folder of the test's own. The archive is made
# by cmake/source_archive.cmake, as the install rules make it, from a copy of the tree with files planted in
# it that the project does not track. Every fault found is named on standard error; the check fails when
# there is any. Status 77 (skipped): SOURCE_DIR is not a git checkout, so there is nothing to compare with.
set -uo pipefail
check="$1" source="$2" work="$3"

faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

git -C "$source" rev-parse --is-inside-work-tree > /dev/null 2>&1 || { echo "not a git checkout: $source"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
copy="$work/kinetic-gas"
name=kinetic-gas-test
archive="$work/$name.tar.xz"

# What a developer's folder gathers besides the project's files: a token, a stray library and a core dump,
# an editor's settings, a build output.
plant() {
  printf 'API_TOKEN=%s\n' 0123456789abcdef > "$copy/.env"
  head -c 300000 /dev/urandom > "$copy/libstray.so"
  head -c 100000 /dev/urandom > "$copy/core"
  mkdir -p "$copy/.vscode" "$copy/out"
  echo '{ "editor.tabSize": 2 }' > "$copy/.vscode/settings.json"
  echo 'object' > "$copy/out/experiment.o"
}

make_archive() {
  cmake "-DSOURCE_DIR=$copy" "-DARCHIVE=$archive" "-DNAME=$name" -P "$source/cmake/source_archive.cmake" 2>&1
}

# The archive's files, without its folder, one a line in byte order, against the expected listing.
compare_listing() {
  local expected="$1" listing
  listing="$(tar tJf "$archive" | grep -v '/$' | sed "s|^$name/||" | LC_ALL=C sort)"
  [ "$(head -c 1 <<< "$listing")" ] || { fault "no files in the archive"; return; }
  local unexpected missing
  unexpected="$(LC_ALL=C comm -23 <(echo "$listing") <(LC_ALL=C sort <<< "$expected"))"
  missing="$(LC_ALL=C comm -13 <(echo "$listing") <(LC_ALL=C sort <<< "$expected"))"
  [ -z "$unexpected" ] || fault "the archive holds files the project does not track: $(head -5 <<< "$unexpected")"
  [ -z "$missing" ] || fault "the archive lacks tracked files: $(head -5 <<< "$missing")"
}

case "$check" in
  checkout)
    # A clone, with the planted files and a change to a tracked file that is not committed.
    git clone --quiet --no-hardlinks "$source" "$copy" || { fault "cannot clone $source"; exit 1; }
    plant
    echo 'an uncommitted line' >> "$copy/README.md"
    output="$(make_archive)" || fault "the archive was not made: $output"
    compare_listing "$(git -C "$copy" ls-files)"
    grep -q 'differs from HEAD' <<< "$output" || fault "no note that the work tree differs from HEAD: $output"
    grep -q 'README.md' <<< "$output" || fault "the note does not name the changed file: $output"
    cmp -s <(tar xJOf "$archive" "$name/README.md") <(git -C "$copy" show HEAD:README.md) ||
      fault "the archive's README.md is not the committed one"
    ;;

  listing-only)
    # The tree as an unpacked archive has it, without git: the listing names the files.
    mkdir -p "$copy"
    git -C "$source" archive HEAD | tar x -C "$copy" || { fault "cannot export $source"; exit 1; }
    plant
    output="$(make_archive)" || fault "the archive was not made: $output"
    compare_listing "$(cat "$copy/packaging/source_files")"
    ;;

  listing-current)
    # The committed listing names what git tracks (tools/list_source_files.sh writes it).
    difference="$(diff <(git -C "$source" ls-files | LC_ALL=C sort) <(LC_ALL=C sort "$source/packaging/source_files"))"
    [ -z "$difference" ] ||
      fault "packaging/source_files differs from the tracked files; run tools/list_source_files.sh: $difference"
    ;;

  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
exit $((faults > 0))
