# The programs, as each program's folder registers it: the name of its executable, the library that holds
# its behaviour (the core form of its main window), the header and class of that window, the header and
# symbol of its engine registration (a gas::RegisteredProgram: its variant, molecule box and runner
# actions), and the folder whose data/ holds what a desktop installs besides it. Every front end makes its
# own form of each registered program (the desktop an executable, the browser a page), and the engine's
# users find it in the registry that gas_program_registry() makes: a new program adds its folder and one
# registration, and touches no front end.
function(gas_register_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIBRARY;HEADER;WINDOW;REGISTRATION;ENTRY" "")
  set_property(GLOBAL APPEND PROPERTY GAS_PROGRAMS ${name})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_LIBRARY ${arg_LIBRARY})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_HEADER ${arg_HEADER})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_WINDOW ${arg_WINDOW})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_REGISTRATION ${arg_REGISTRATION})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_ENTRY ${arg_ENTRY})
  set_property(GLOBAL PROPERTY GAS_PROGRAM_${name}_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Reads one registered fact of a program into the variable: LIBRARY, HEADER, WINDOW, REGISTRATION, ENTRY or
# FOLDER.
function(gas_program_fact variable name fact)
  get_property(value GLOBAL PROPERTY GAS_PROGRAM_${name}_${fact})
  set(${variable} ${value} PARENT_SCOPE)
endfunction()

# The library gas_program_registry: registeredPrograms() and findProgram() (engine/program_registry.h) over
# every registered program's entry, in the order of registration. Called once the program folders are added.
function(gas_program_registry)
  get_property(programs GLOBAL PROPERTY GAS_PROGRAMS)
  set(GAS_REGISTRATION_INCLUDES "")
  set(GAS_REGISTRATION_ENTRIES "")
  foreach(program IN LISTS programs)
    gas_program_fact(header ${program} REGISTRATION)
    gas_program_fact(entry ${program} ENTRY)
    if(NOT header OR NOT entry)
      message(FATAL_ERROR "Program ${program} registers no REGISTRATION header and ENTRY symbol")
    endif()
    string(APPEND GAS_REGISTRATION_INCLUDES "#include \"${header}\"\n")
    string(APPEND GAS_REGISTRATION_ENTRIES "    ${entry},\n")
  endforeach()
  set(source ${PROJECT_BINARY_DIR}/generated/program_registry.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_registry.cpp.in ${source} @ONLY)
  add_library(gas_program_registry STATIC ${source})
  target_link_libraries(gas_program_registry PUBLIC gas_engine)
  gas_strict_warnings(gas_program_registry)
endfunction()
