# Writes the texts of the embedded web pages (context "WebPages" of the
# program's translation files) as a script the pages load:
#   window.dorvikWebTexts = { "key": "English text", ... };
#   window.dorvikWebTables = { "zh_CN": { "key": "text", ... }, "de": { ... } };
# English comes from the English file, every other language from its own
# file (the table is named by the file: Mervo_<language>.ts). A language keeps
# only the texts it has; the pages show the English text for the others.
# Run as: cmake -DTS=<English .ts> "-DTS_LANGUAGES=<a.ts|b.ts>" -DOUT=<web_texts.js> -P WebTexts.cmake

# The "WebPages" texts of one file as the members of a script object.
function(web_texts_of ts out)
  file(READ "${ts}" content)
  string(FIND "${content}" "<name>WebPages</name>" start)
  if(start EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${content}" ${start} -1 rest)
  string(FIND "${rest}" "</context>" end)
  string(SUBSTRING "${rest}" 0 ${end} context)
  # A semicolon separates CMake list items and square brackets group them:
  # kept aside until the texts are out; then every message is an item of its
  # own.
  string(REPLACE ";" "@SEMICOLON@" context "${context}")
  string(REPLACE "[" "@OPENBRACKET@" context "${context}")
  string(REPLACE "]" "@CLOSEBRACKET@" context "${context}")
  string(REPLACE "</message>" ";" messages "${context}")
  set(body "")
  foreach(message IN LISTS messages)
    if(NOT message MATCHES "<source>([^<]*)</source>")
      continue()
    endif()
    set(key "${CMAKE_MATCH_1}")
    # A text still marked unfinished counts as the language's own text; one
    # that is empty, vanished or obsolete does not.
    if(NOT message MATCHES "<translation( type=\"unfinished\")?>([^<]+)</translation>")
      continue()
    endif()
    set(text "${CMAKE_MATCH_2}")
    foreach(var key text)
      string(REPLACE "@SEMICOLON@" ";" ${var} "${${var}}")
      string(REPLACE "@OPENBRACKET@" "[" ${var} "${${var}}")
      string(REPLACE "@CLOSEBRACKET@" "]" ${var} "${${var}}")
      string(REPLACE "&lt;" "<" ${var} "${${var}}")
      string(REPLACE "&gt;" ">" ${var} "${${var}}")
      string(REPLACE "&quot;" "\"" ${var} "${${var}}")
      string(REPLACE "&apos;" "'" ${var} "${${var}}")
      string(REPLACE "&amp;" "&" ${var} "${${var}}")
      string(REPLACE "\\" "\\\\" ${var} "${${var}}")
      string(REPLACE "\"" "\\\"" ${var} "${${var}}")
      string(REPLACE "\n" "\\n" ${var} "${${var}}")
    endforeach()
    string(APPEND body "  \"${key}\": \"${text}\",\n")
  endforeach()
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

web_texts_of("${TS}" english)
if(english STREQUAL "")
  message(FATAL_ERROR "${TS} has no texts in the context WebPages")
endif()
set(tables "")
string(REPLACE "|" ";" languages "${TS_LANGUAGES}")
foreach(ts IN LISTS languages)
  get_filename_component(name "${ts}" NAME_WE)
  string(REGEX REPLACE "^Mervo_" "" language "${name}")
  web_texts_of("${ts}" texts)
  string(APPEND tables "\"${language}\": {\n${texts}},\n")
endforeach()
file(WRITE "${OUT}.tmp"
     "// Made by the build from the program's translations: do not edit.\n"
     "window.dorvikWebTexts = {\n${english}};\n"
     "window.dorvikWebTables = {\n${tables}};\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
