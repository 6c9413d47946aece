# The programs, as each program's folder registers it: the name of its executable, the library that holds
# its behaviour (the core form of its main window), the header and class of that window, and the folder
# whose data/ holds what a desktop installs besides it. Every front end makes its own form of each
# registered program (the desktop an executable, the browser a page): a new program adds its folder and one
# registration, and touches no front end.
function(gas_register_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIBRARY;HEADER;WINDOW" "")
  set_property(GLOBAL APPEND PROPERTY GAS_PROGRAMS ${name})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_LIBRARY ${arg_LIBRARY})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_HEADER ${arg_HEADER})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_WINDOW ${arg_WINDOW})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Reads one registered fact of a program into the variable: LIBRARY, HEADER, WINDOW or FOLDER.
function(gas_program_fact variable name fact)
  get_property(value GLOBAL PROPERTY GAS_PROGRAM_${name}_${fact})
  set(${variable} ${value} PARENT_SCOPE)
endfunction()
