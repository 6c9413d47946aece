#!/usr/bin/env bash
# Writes packaging/source_files, the listing of the files the project tracks, from which the source archive
# is made where the tree is not a git checkout (an unpacked source archive). Run it after adding, removing or
# renaming a tracked file, and commit the listing with the change: a test compares it with git.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
listing=packaging/source_files
{ git -C "$root" ls-files; echo "$listing"; } | LC_ALL=C sort -u > "$root/$listing"
