# cmake -DSOURCE_DIR=<tree> -DFOLDERS=<folders> -P check_log_categories.cmake
# Fails when a source of the program logs without a category: a plain
# qDebug( / qInfo( / qWarning( / qCritical( call. Every message goes through
# its library's category (qCDebug(lcDorvik) ...), so that logging rules can
# switch areas on and off and the log names the area.
#
# FOLDERS lists the top-level folders of the program's sources ("," between
# them); every .c, .cc, .cpp, .cxx, .h, .hpp and .mm file below them is read.
# The text after "//" on a line and lines inside "/* */" comments are left
# out, so a comment may name the functions.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE_DIR FOLDERS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(call_regex "(^|[^A-Za-z0-9_:])(::)?q(Debug|Info|Warning|Critical)[ \t]*\\(")
string(REPLACE "," ";" folders "${FOLDERS}")
set(found "")
set(count 0)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    message(FATAL_ERROR "no folder ${folder} in ${SOURCE_DIR}")
  endif()
  set(patterns "")
  foreach(suffix c cc cpp cxx h hpp mm)
    list(APPEND patterns "${SOURCE_DIR}/${folder}/*.${suffix}")
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${patterns})
  list(SORT files)
  foreach(path IN LISTS files)
    # Most files name none of the functions: they are skipped at once.
    file(STRINGS "${path}" candidates REGEX "q(Debug|Info|Warning|Critical)[ \t]*\\(")
    if(NOT candidates)
      continue()
    endif()
    file(READ "${path}" text)
    # One list element per line: the characters CMake's lists treat
    # specially are replaced first.
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\\" "<backslash>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
    set(number 0)
    set(in_block FALSE)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      set(code "${line}")
      if(in_block)
        string(FIND "${code}" "*/" end)
        if(end LESS 0)
          continue()
        endif()
        math(EXPR end "${end} + 2")
        string(SUBSTRING "${code}" ${end} -1 code)
        set(in_block FALSE)
      endif()
      string(REGEX REPLACE "/\\*.*\\*/" "" code "${code}")
      string(FIND "${code}" "/*" start)
      if(start GREATER_EQUAL 0)
        string(SUBSTRING "${code}" 0 ${start} code)
        set(in_block TRUE)
      endif()
      string(REGEX REPLACE "//.*$" "" code "${code}")
      if(code MATCHES "${call_regex}")
        string(STRIP "${line}" shown)
        string(REPLACE "<semicolon>" ";" shown "${shown}")
        string(REPLACE "<open>" "[" shown "${shown}")
        string(REPLACE "<close>" "]" shown "${shown}")
        string(REPLACE "<backslash>" "\\" shown "${shown}")
        string(APPEND found "\n  ${relative}:${number}: ${shown}")
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR "${count} place(s) log without a category (write qCDebug(lcDorvik), qCInfo(lcDorvik), "
                      "qCWarning(lcDorvik) or qCCritical(lcDorvik) with #include \"DorvikLog.h\"):${found}")
endif()
message(STATUS "every message of ${FOLDERS} has its category")
