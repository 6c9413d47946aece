# Installs a file compressed as Debian wants manual pages and changelogs: gzip -9 without the file's name and
# time in the archive, as <name>.gz in the destination folder.
function(gas_install_gzipped file destination name)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND gzip -9 -n -c ${file} > ${compressed}
                     DEPENDS ${file}
                     COMMENT "Compressing ${name}")
  string(MAKE_C_IDENTIFIER "${name}_gz" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
