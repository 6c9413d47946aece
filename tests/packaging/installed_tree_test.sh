#!/usr/bin/env bash
# One check of an installed tree: installed_tree_test.sh CHECK PREFIX BUILD_FOLDER ID_PREFIX, where PREFIX is
# the installation's prefix as staged (DESTDIR and prefix joined) and ID_PREFIX what the programs'
# application ids begin with. Every fault found is named on standard error; the check fails when there is any.
set -uo pipefail
check="$1" prefix="$2" build="$3" id_prefix="$4"

programs=(lunsett:Lunsett corvale:Corvale brisken:Brisken)
docs="$prefix/share/doc/kinetic-gas"
faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

# Width and height of a PNG image from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

desktop_value() { grep -m1 "^$2=" "$1" | cut -d= -f2-; }

# The version the build was configured with: the release that the metadata and the changelog must name first.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

case "$check" in
  executables)
    for entry in "${programs[@]}" experiment:gas_experiment; do
      exe="$prefix/bin/${entry#*:}"
      [ -x "$exe" ] || { fault "$exe is not an installed executable"; continue; }
      missing="$(ldd "$exe" | grep 'not found')" && fault "$exe lacks libraries: $missing"
      # An installed program uses nothing from the build folder.
      grep -q -F "$build" "$exe" && fault "$exe names the build folder $build"
    done ;;

  programs-start)
    # Each program, started from its installed place without a screen, is still running after a while:
    # it found everything it needs at start. Its speed setting goes to a configuration folder of the test's.
    home="$(mktemp -d)"
    trap 'rm -rf "$home"' EXIT
    pids=()
    for entry in "${programs[@]}"; do
      HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
        timeout 3 "$prefix/bin/${entry#*:}" > "$home/${entry%%:*}.log" 2>&1 &
      pids+=($!)
    done
    for i in "${!programs[@]}"; do
      wait "${pids[$i]}"
      status=$?
      if [ "$status" -ne 124 ]; then
        fault "${programs[$i]#*:} ended with status $status at start:"
        cat "$home/${programs[$i]%%:*}.log" >&2
      fi
    done
    ls "$prefix/bin" | grep -q -F HD.spd && fault "a speed setting was written beside the installed programs"
    "$prefix/bin/gas_experiment" --help | grep -q '^usage: gas_experiment' || fault "gas_experiment --help shows no usage" ;;

  window-identity)
    # Each installed program's window, on a virtual screen, carries its icon (_NET_WM_ICON, in the theme's
    # sizes) and the window class that its desktop entry names (StartupWMClass). The suite runs headless
    # (QT_QPA_PLATFORM=offscreen); here the programs show real windows.
    home="$(mktemp -d)"
    trap 'rm -rf "$home"' EXIT
    for entry in "${programs[@]}"; do
      program="${entry#*:}"
      HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
        xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
          QT_QPA_PLATFORM=xcb "$1" > /dev/null 2>&1 &
          for _ in $(seq 150); do
            window="$(xwininfo -root -tree | awk -v class="(\"$2\" \"$2\")" "index(\$0, class) { print \$1; exit }")"
            [ -n "$window" ] && break
            sleep 0.1
          done
          # -len: the icons in every size, longer than xprop shows by default
          [ -n "$window" ] && xprop -len 100000000 -id "$window"
          kill $!' identity "$prefix/bin/$program" "$program" > "$home/properties" 2>&1
      grep -q '^_NET_WM_ICON(CARDINAL) = ' "$home/properties" || fault "$program's window has no icon"
      for size in 16 48 256; do
        grep -q "Icon ($size x $size)" "$home/properties" || fault "$program's window icon lacks the size $size"
      done
      entry_file="$prefix/share/applications/$id_prefix.${entry%%:*}.desktop"
      class="$(desktop_value "$entry_file" StartupWMClass)"
      grep -q "^WM_CLASS(STRING) = \"$program\", \"$class\"$" "$home/properties" ||
        fault "$program's window class is not $class, which its desktop entry names"
    done ;;

  desktop-entries)
    for entry in "${programs[@]}"; do
      name="${entry%%:*}" program="${entry#*:}"
      file="$prefix/share/applications/$id_prefix.$name.desktop"
      [ -f "$file" ] || { fault "no desktop entry $file"; continue; }
      # Its hints count too: one of them is two main categories, which some menus show as two entries.
      findings="$(desktop-file-validate "$file" 2>&1)" || fault "$file is not a valid desktop entry"
      [ -z "$findings" ] || fault "desktop-file-validate finds: $findings"
      for key in 'Name' 'Name\[ja\]' 'Comment' 'Comment\[ja\]'; do
        grep -q "^$key=." "$file" || fault "$file has no ${key//\\/}"
      done
      categories="$(desktop_value "$file" Categories)"
      # One main category, Education, and Physics as an additional one within it.
      for category in Education Physics; do
        [[ ";$categories" == *";$category;"* ]] || fault "$file is not in the category $category"
      done
      [ "$(desktop_value "$file" Exec)" = "$program" ] || fault "$file does not start $program"
      [ "$(desktop_value "$file" Icon)" = "$id_prefix.$name" ] || fault "$file does not show the program's icon"
    done ;;

  metainfo)
    for entry in "${programs[@]}"; do
      name="${entry%%:*}"
      file="$prefix/share/metainfo/$id_prefix.$name.metainfo.xml"
      [ -f "$file" ] || { fault "no AppStream metadata $file"; continue; }
      appstreamcli validate --no-net "$file" || fault "$file is not valid AppStream metadata"
      grep -q '<project_license>MIT</project_license>' "$file" || fault "$file does not name the MIT licence"
      grep -q '<metadata_license>CC0-1.0</metadata_license>' "$file" || fault "$file's own licence is not CC0-1.0"
      grep -q "<launchable type=\"desktop-id\">$id_prefix.$name.desktop</launchable>" "$file" ||
        fault "$file does not launch the program's desktop entry"
      grep -q '<image[^>]*>https://[^<]*\.png</image>' "$file" || fault "$file shows no screenshot"
      # The newest release comes first and says what it changes.
      newest="$(sed -n '/<release /,/<\/release>/p' "$file" | sed '/<\/release>/q')"
      grep -q "<release version=\"$version\"" <<< "$newest" || fault "$file does not name release $version first"
      grep -q '<li>.' <<< "$newest" || fault "$file's release $version does not say what it changes"
    done ;;

  icons)
    for entry in "${programs[@]}"; do
      icon="$id_prefix.${entry%%:*}"
      svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
      grep -q '<svg' "$svg" 2> /dev/null || fault "no scalable icon $svg"
      for size in 16 24 32 48 64 128 256; do
        png="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
        [ -f "$png" ] || { fault "no icon $png"; continue; }
        [ "$(png_size "$png")" = "${size}x$size" ] || fault "$png is $(png_size "$png") pixels, not ${size}x$size"
      done
    done ;;

  manual-pages)
    # Each program's page names its buttons by their captions and the keys that act in it.
    declare -A says=(
      [Lunsett]='開 始|終 了|壁を壊す|一時停止|速度反転|再実行|スピード調整|気体分子の個数|Esc|Ctrl+Z|Right|Left'
      [Corvale]='開 始|終 了|一時停止|現在の速度分布を表示|自動表示|再実行|スピード調整|気体分子の個数|Esc|Ctrl+Z|Right|Left'
      [Brisken]='開始|圧縮/膨張|現在の速度分布を表示 (Enter)|再実行|スピード調整|このソフトウェアのソース ファイルを取得する|気体分子の個数|Enter|Esc|Ctrl+Z|Right|Left'
      [gas_experiment]='--program|--n|--seed|--speed|--box|--until-time|--until-events|--at|--trace|--velocities|--progress|--help|JSON|.SH EXAMPLE|.SH EXIT STATUS'
    )
    for command in Lunsett Corvale Brisken gas_experiment; do
      page="$prefix/share/man/man1/$command.1.gz"
      gzip -t "$page" 2> /dev/null || { fault "no manual page $page"; continue; }
      text="$(zcat "$page" | sed 's/\\-/-/g')"
      grep -q -i "^\.TH $command " <<< "$text" || fault "$page is not the manual page of $command"
      IFS='|' read -r -a phrases <<< "${says[$command]}"
      for phrase in "${phrases[@]}"; do
        grep -q -F -e "$phrase" <<< "$text" || fault "$page does not say $phrase"
      done
    done ;;

  documents)
    grep -q '^License: MIT' "$docs/copyright" 2> /dev/null || fault "no copyright file naming the MIT licence in $docs"
    gzip -t "$docs/changelog.gz" 2> /dev/null || fault "no changelog.gz in $docs"
    zcat "$docs/changelog.gz" 2> /dev/null | head -1 | grep -q "^kinetic-gas ($version) " ||
      fault "the changelog's newest entry is not version $version"
    archive="$(ls "$docs"/kinetic-gas-*.tar.xz 2> /dev/null)"
    if [ -z "$archive" ]; then
      fault "no source archive in $docs"
    else
      listing="$(tar tJf "$archive")"
      for file in CMakeLists.txt LICENSE README.md adiabatic/brisken_window.cpp tools/test.sh; do
        grep -q "^kinetic-gas-[^/]*/$file$" <<< "$listing" || fault "the source archive lacks $file"
      done
      leftovers="$(grep -E '^[^/]+/(build[^/]*|\.git)/' <<< "$listing" | head -3)"
      [ -z "$leftovers" ] || fault "the source archive holds build or version-control files: $leftovers"
    fi ;;

  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
exit $((faults > 0))
