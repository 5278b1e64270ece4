# cmake -DCOMMANDS=<compile_commands.json> -DSOURCE_DIR=... -DBINARY_DIR=...
#       -P check_relocatable_build.cmake
# The compiler cache shares an object between two checkouts only when nothing
# that goes into its compile names the checkout's folder. The cache turns
# absolute include, input and output paths below the source folder into
# relative ones; it cannot do so for macro definitions or for the content of
# generated files. Fails when a compile line defines a macro holding the
# source or build folder, or when a generated file the compiler reads (moc,
# uic and rcc output, precompiled header lists, the compile units of the test
# executables) names one of them outside a comment.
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

list(LENGTH lines compiles)
list(LENGTH generated files)
if(compiles EQUAL 0)
  message(FATAL_ERROR "no compile lines in ${COMMANDS}")
endif()
if(problems)
  message(FATAL_ERROR "Absolute paths keep these objects out of the shared compiler cache; "
    "pass folders at run time (testsupport::sourcePath(), ENV of dorvik_test()) instead:\n${problems}")
endif()
message(STATUS "${compiles} compile lines and ${files} generated files name no checkout folder")
