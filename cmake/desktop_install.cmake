# Installing a program as a desktop application. Each program's folder holds, in data/, what a desktop shows
# of it besides the executable (for Lunsett, the files named lunsett*):
#   lunsett.desktop.in       the desktop entry (menu name, comment, categories)
#   lunsett.metainfo.xml.in  the AppStream metadata (software centres: description, screenshot, licence)
#   lunsett.svg              the icon, drawn for the program; lunsett_<size>.png: the same rendered once for
#                            each size in pixels by tools/render_icons.sh (building needs no SVG renderer)
#   lunsett.1.in             the manual page, installed as Lunsett.1 as the command is named
# Installed under the program's application id, GAS_APP_ID_PREFIX.<program> (lunsett, corvale, brisken),
# which the desktop entry, the metadata and the icon share.

include(${CMAKE_CURRENT_LIST_DIR}/gzipped_install.cmake)

set(GAS_HOMEPAGE "https://kinetic-gas.example/" CACHE STRING
    "The project's web address, ending in /: the AppStream home page; the screenshots are under docs/ there")
set(GAS_APP_ID_PREFIX "example.kinetic_gas" CACHE STRING
    "Reversed domain name that the programs' application ids begin with")
# The release being made, as the manual pages date it; the metadata's list of releases, newest first, is
# packaging/releases.xml, and packaging/changelog says the same for the Debian package.
set(GAS_RELEASE_DATE 2026-12-13)
set(gas_releases ${PROJECT_SOURCE_DIR}/packaging/releases.xml)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${gas_releases})
file(READ ${gas_releases} GAS_RELEASES)
string(REGEX REPLACE "\n$" "" GAS_RELEASES "${GAS_RELEASES}")

# data: the program folder's data/.
function(gas_install_program target data)
  string(TOLOWER ${target} name)
  set(APP_ID "${GAS_APP_ID_PREFIX}.${name}")
  set(PROGRAM ${target})

  # Symbols are resolved at start, so that the relocations can be made read-only (full RELRO), as Debian
  # hardens the programs it installs.
  target_link_options(${target} PRIVATE LINKER:-z,now)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  configure_file(${data}/${name}.desktop.in ${APP_ID}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${data}/${name}.metainfo.xml.in ${APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${data}/${name}.svg DESTINATION ${icons}/scalable/apps RENAME ${APP_ID}.svg)
  # The build mirrors the installed theme as the program finds it from its own folder (program_start.cpp).
  file(RELATIVE_PATH icons_from_programs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/icons/hicolor)
  cmake_path(ABSOLUTE_PATH icons_from_programs BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} NORMALIZE
             OUTPUT_VARIABLE built_icons)
  file(GLOB renderings CONFIGURE_DEPENDS ${data}/${name}_*.png)
  foreach(png IN LISTS renderings)
    string(REGEX REPLACE ".*_([0-9]+)\\.png$" "\\1" size ${png})
    install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps RENAME ${APP_ID}.png)
    configure_file(${png} ${built_icons}/${size}x${size}/apps/${APP_ID}.png COPYONLY)
  endforeach()

  configure_file(${data}/${name}.1.in ${target}.1 @ONLY)
  gas_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/${target}.1 ${CMAKE_INSTALL_MANDIR}/man1 ${target}.1)
endfunction()
