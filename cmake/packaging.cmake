# The Debian package (cpack -G DEB in the build folder) and the project's source archive (CPack's source
# package), which every installation carries in its documentation folder beside the copyright file and
# the changelog, so that Brisken's link to the source files works without a network.

set(CPACK_PACKAGE_NAME ${GAS_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The kinetic-gas developers")
set(CPACK_PACKAGE_CONTACT "The kinetic-gas developers <maintainers@kinetic-gas.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${GAS_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching programs about the kinetic theory of gases")
set(CPACK_PACKAGE_DESCRIPTION
"Three desktop programs, with every text in Japanese, that show a
two-dimensional gas of hard disks simulated exactly, from one elastic
collision to the next:

 - Lunsett: free expansion; break the dividing wall and watch the gas fill the
   vacuum, then reverse every velocity;
 - Corvale: approach to equilibrium; the velocity distribution of molecules
   that all start alike reaches the Maxwell distribution;
 - Brisken: adiabatic compression and expansion with a piston; the speed
   distributions before and after, at two temperatures.

The project's source archive is included in the documentation folder.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the binaries (dpkg-shlibdeps); what the programs load at run time by name does not:
# the fonts standing in for the faces they name, Qt's platform plugins and Qt's Japanese catalogue.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
# The theme's sounds (made in code without them) and the desktop's opener for the source folder.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, xdg-utils")

# The source archive: the source tree without version control, build folders and editors' leftovers. The
# patterns are regular expressions on full paths; CPack writes them into its configuration file, which reads
# each backslash once more.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" gas_source_pattern "${PROJECT_SOURCE_DIR}")
set(gas_ignored "^${gas_source_pattern}/\\.git(/|$)" "^${gas_source_pattern}/build[^/]*/" "/_CPack_Packages/"
    "\\.swp$" "~$" "/#")
if(NOT PROJECT_BINARY_DIR MATCHES "^${gas_source_pattern}/build[^/]*$")
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" gas_build_pattern "${PROJECT_BINARY_DIR}")
  list(APPEND gas_ignored "^${gas_build_pattern}/")
endif()
string(REPLACE "\\" "\\\\" CPACK_SOURCE_IGNORE_FILES "${gas_ignored}")
# xz: unlike gzip, it keeps no time stamp of its own in the archive.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${GAS_PACKAGE_NAME}-${PROJECT_VERSION})

include(CPack)

install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
gas_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR} changelog)

# Made at install time, so that it holds the sources as they are when the package is made.
set(gas_source_archive_folder ${PROJECT_BINARY_DIR}/source_archive)
install(CODE "
  message(STATUS \"Making the source archive in ${gas_source_archive_folder}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env --unset=DESTDIR
                          \"${CMAKE_CPACK_COMMAND}\" --config \"${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake\"
                          -B \"${gas_source_archive_folder}\"
                  OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR \"The source archive could not be made (cpack: \${status})\")
  endif()")
install(FILES ${gas_source_archive_folder}/${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.xz DESTINATION ${CMAKE_INSTALL_DOCDIR})
