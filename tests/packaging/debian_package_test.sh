#!/usr/bin/env bash
# One check of the Debian package made by cpack in PACKAGE_FOLDER: debian_package_test.sh CHECK
# PACKAGE_FOLDER. Every fault found is named on standard error; the check fails when there is any.
set -uo pipefail
check="$1" folder="$2"

faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

packages=("$folder"/kinetic-gas_*.deb)
[ "${#packages[@]}" -eq 1 ] && [ -f "${packages[0]}" ] || { echo "FAULT: not one package in $folder" >&2; exit 1; }
deb="${packages[0]}"

case "$check" in
  dependencies)
    # Libraries as dpkg-shlibdeps finds them in the binaries, and what the programs load by name: the fonts,
    # Qt's platform plugins, Qt's Japanese catalogue.
    depends="$(dpkg-deb --field "$deb" Depends)"
    echo "Depends: $depends"
    for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 libsndfile1 \
                   fonts-noto-cjk fonts-liberation qt6-qpa-plugins qt6-translations-l10n; do
      [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fault "the package does not depend on $package"
    done ;;

  contents)
    listing="$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./||')"
    for file in usr/bin/Lunsett usr/bin/Corvale usr/bin/Brisken usr/bin/gas_experiment \
                usr/share/doc/kinetic-gas/copyright usr/share/doc/kinetic-gas/changelog.gz \
                usr/share/man/man1/Lunsett.1.gz usr/share/man/man1/Corvale.1.gz usr/share/man/man1/Brisken.1.gz \
                usr/share/man/man1/gas_experiment.1.gz; do
      grep -q -x -F "$file" <<< "$listing" || fault "the package lacks /$file"
    done
    grep -q -x 'usr/share/doc/kinetic-gas/kinetic-gas-.*\.tar\.xz' <<< "$listing" ||
      fault "the package lacks the source archive"
    for program in lunsett corvale brisken; do
      for kind in 'applications/.*\.'$program'\.desktop' 'metainfo/.*\.'$program'\.metainfo\.xml' \
                  'icons/hicolor/scalable/apps/.*\.'$program'\.svg' 'icons/hicolor/48x48/apps/.*\.'$program'\.png'; do
        grep -q -x "usr/share/$kind" <<< "$listing" || fault "the package lacks usr/share/$kind"
      done
    done
    outside="$(grep -v -E '^usr/(bin|share)/' <<< "$listing" | grep -v -x -E 'usr/|')"
    [ -z "$outside" ] || fault "the package installs outside /usr/bin and /usr/share: $outside"
    ;;

  lintian)
    # Informational findings are listed but pass; see the README for the ones that remain.
    lintian --info --display-info --fail-on error,warning "$deb" || fault "lintian finds errors or warnings" ;;

  *) echo "unknown check: $check" >&2; exit 2 ;;
esac
exit $((faults > 0))
