# cmake -DCOMMANDS=<compile_commands.json> -DSOURCE_DIR=... -DBINARY_DIR=...
#       -P check_relocatable_build.cmake
# The compiler cache shares an object between two checkouts only when nothing
# that goes into its compile names the checkout's folder. The cache turns
# absolute include, input and output paths below the source folder into
# relative ones; it cannot do so for macro definitions or for the content of
# generated files. Fails when a compile line defines a macro holding the
# source or build folder, or when a generated file the compiler reads (moc,
# uic and rcc output, precompiled header lists, the compile units of the test
# executables) names one of them outside a comment, or when rcc wrote the
# modification times of a resource bundle's files into it (a fresh checkout's
# files are all new, so such a bundle never comes from the cache).
cmake_minimum_required(VERSION 3.25)

foreach(required COMMANDS SOURCE_DIR BINARY_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
if(NOT EXISTS "${COMMANDS}")
  message(FATAL_ERROR "${COMMANDS} is missing (CMAKE_EXPORT_COMPILE_COMMANDS is off?)")
endif()

set(folders "${SOURCE_DIR}" "${BINARY_DIR}")
list(REMOVE_DUPLICATES folders)

# Compile lines: one "command" line per entry in CMake's file.
set(problems "")
file(STRINGS "${COMMANDS}" lines REGEX "^ *\"command\": ")
foreach(line IN LISTS lines)
  string(REGEX MATCHALL "-D[^ ]+" definitions "${line}")
  foreach(definition IN LISTS definitions)
    foreach(folder IN LISTS folders)
      string(FIND "${definition}" "${folder}" at)
      if(at GREATER -1)
        string(REGEX MATCH "-c [^ \"]+" input "${line}")
        string(APPEND problems "  ${definition}   (${input})\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

# Generated compiler input.
file(GLOB_RECURSE generated LIST_DIRECTORIES false
  "${BINARY_DIR}/*.h" "${BINARY_DIR}/*.cpp" "${BINARY_DIR}/*.moc" "${BINARY_DIR}/*.hxx")
list(FILTER generated INCLUDE REGEX "_autogen/.*\\.(h|cpp|moc)$|_units/unit_[0-9]+\\.cpp$|/cmake_pch\\.hxx$")
# The outer project of tst_build_as_subproject is configured (and wiped) by
# that test while this one runs, and is never compiled: not this build's input.
list(FILTER generated EXCLUDE REGEX "/tests/cmake/as_subproject/")
# Comments do not count: rcc names each bundled file's path in one, and the
# cache compares such files without their comments.
foreach(file IN LISTS generated)
  file(READ "${file}" content)
  foreach(folder IN LISTS folders)
    string(FIND "${content}" "${folder}/" at)
    if(at EQUAL -1)
      continue()
    endif()
    file(STRINGS "${file}" named)
    foreach(line IN LISTS named)
      string(FIND "${line}" "${folder}/" at)
      if(at GREATER -1 AND NOT line MATCHES "^[ \t]*(//|/\\*|\\*)")
        string(APPEND problems "  ${file} names ${folder}: ${line}\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

# Resource bundles this build compiles: rcc's format 1 has no file times,
# formats 2 and 3 hold one per bundled file.
set(bundles 0)
foreach(line IN LISTS lines)
  string(REGEX MATCH "-c [^ \"]*/qrc_[^/ \"]*\\.cpp" input "${line}")
  if(NOT input)
    continue()
  endif()
  string(SUBSTRING "${input}" 3 -1 bundle)
  if(NOT EXISTS "${bundle}")
    continue() # not built yet
  endif()
  math(EXPR bundles "${bundles} + 1")
  file(STRINGS "${bundle}" version REGEX "int version = [0-9]+" LIMIT_COUNT 1)
  string(REGEX MATCH "int version = ([0-9]+)" version "${version}")
  if(NOT CMAKE_MATCH_1 STREQUAL "1")
    string(APPEND problems "  ${bundle} is written in rcc's format ${CMAKE_MATCH_1}, with file times: "
      "its rcc run needs \${DORVIK_RCC_OPTIONS}\n")
  endif()
endforeach()

list(LENGTH lines compiles)
list(LENGTH generated files)
if(compiles EQUAL 0)
  message(FATAL_ERROR "no compile lines in ${COMMANDS}")
endif()
if(problems)
  message(FATAL_ERROR "Absolute paths or file times keep these objects out of the shared compiler cache; "
    "pass folders at run time (testsupport::sourcePath(), ENV of dorvik_test()) instead:\n${problems}")
endif()
if(bundles EQUAL 0)
  message(FATAL_ERROR "no resource bundles (qrc_*.cpp) found below ${BINARY_DIR}")
endif()
message(STATUS "${compiles} compile lines and ${files} generated files name no checkout folder; "
  "${bundles} resource bundles hold no file times")
