# Makes the project's source archive, a tar file compressed with xz whose files sit in one folder NAME:
#   cmake -DSOURCE_DIR=... -DARCHIVE=.../NAME.tar.xz -DNAME=... -P source_archive.cmake
# It holds exactly the files the project tracks, never what else lies in the folder (a token in .env, an
# editor's settings, a build output): in a git checkout the files as committed at HEAD, and a note when the
# work tree differs from HEAD, whose changes are left out; elsewhere, as in an unpacked archive, the files
# that packaging/source_files lists (tools/list_source_files.sh writes it from git).
cmake_minimum_required(VERSION 3.25)
foreach(variable IN ITEMS SOURCE_DIR ARCHIVE NAME)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "source_archive.cmake needs -D${variable}=...")
  endif()
endforeach()
find_program(GIT git)

set(checkout FALSE)
if(GIT)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
    if(top STREQUAL source)
      set(checkout TRUE)
    endif()
  endif()
endif()

get_filename_component(folder "${ARCHIVE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
if(checkout)
  find_program(XZ xz REQUIRED)
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "git could not compare the work tree with HEAD in ${SOURCE_DIR}")
  endif()
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short HEAD
                  OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(changes)
    string(REGEX REPLACE "\n$" "" changes "${changes}")
    message(NOTICE "The work tree differs from HEAD (${head}); the source archive holds the files as "
                   "committed at HEAD, without these changes:\n${changes}")
  endif()
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" archive --format=tar "--prefix=${NAME}/" HEAD
                  COMMAND "${XZ}" -9 -c
                  OUTPUT_FILE "${ARCHIVE}" RESULTS_VARIABLE statuses)
else()
  set(listing "${SOURCE_DIR}/packaging/source_files")
  if(NOT EXISTS "${listing}")
    message(FATAL_ERROR "${SOURCE_DIR} is neither a git checkout nor holds the listing packaging/source_files")
  endif()
  file(STRINGS "${listing}" files)
  set(staging "${folder}/source_archive_staging")
  file(REMOVE_RECURSE "${staging}")
  foreach(file IN LISTS files)
    if(NOT EXISTS "${SOURCE_DIR}/${file}")
      message(FATAL_ERROR "packaging/source_files lists ${file}, which ${SOURCE_DIR} lacks")
    endif()
    get_filename_component(subfolder "${staging}/${NAME}/${file}" DIRECTORY)
    file(COPY "${SOURCE_DIR}/${file}" DESTINATION "${subfolder}")
  endforeach()
  # The files in the listing's order, each under NAME/, dated as the listing is: the same tree gives the
  # same archive.
  list(TRANSFORM files PREPEND "${NAME}/")
  file(TIMESTAMP "${listing}" date "%Y-%m-%d %H:%M:%S" UTC)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cJf "${ARCHIVE}" --format=gnutar "--mtime=${date} UTC" -- ${files}
                  WORKING_DIRECTORY "${staging}" RESULTS_VARIABLE statuses)
  file(REMOVE_RECURSE "${staging}")
endif()
foreach(status IN LISTS statuses)
  if(NOT status EQUAL 0)
    file(REMOVE "${ARCHIVE}")
    message(FATAL_ERROR "The source archive ${ARCHIVE} could not be made (${statuses})")
  endif()
endforeach()
