# The Debian package (cpack -G DEB in the build folder) and the project's source archive (the files the
# project tracks, cmake/source_archive.cmake), which every installation carries in its documentation folder beside the copyright file and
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

include(CPack)

install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
gas_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR} changelog)

# The source archive, made at install time from the files the project tracks (cmake/source_archive.cmake):
# as committed at HEAD in a git checkout, as packaging/source_files lists them elsewhere.
set(gas_source_archive ${PROJECT_BINARY_DIR}/source_archive/${GAS_PACKAGE_NAME}-${PROJECT_VERSION}.tar.xz)
install(CODE "
  message(STATUS \"Making the source archive ${gas_source_archive}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DSOURCE_DIR=${PROJECT_SOURCE_DIR}\" \"-DARCHIVE=${gas_source_archive}\"
                          -DNAME=${GAS_PACKAGE_NAME}-${PROJECT_VERSION}
                          -P \"${PROJECT_SOURCE_DIR}/cmake/source_archive.cmake\"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR \"The source archive could not be made\")
  endif()")
install(FILES ${gas_source_archive} DESTINATION ${CMAKE_INSTALL_DOCDIR})
