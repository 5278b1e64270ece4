# cmake -DSOURCE_DIR=<tree> -DLAYERS=<layers> -DTARGETS=<file> -P check_allowed_links.cmake
# Fails when a folder links or includes a folder of a higher layer.
#
# LAYERS lists the top-level folders from the bottom layer up: layers are
# separated by "|", the folders of one layer by ",". A folder may use its own
# layer and every layer below it, never one above. The last layer holds the
# tools (tests, benchmarks, fuzz targets), which may use everything.
#
# TARGETS holds one line per target of the build, "<name>|<folder>|<links>":
# the folder relative to SOURCE_DIR and the targets it links (","
# separated). A link to a target of a higher layer is an upward link.
#
# Every .h, .hpp and .cpp file below a folder of a layer is read for its
# #include lines. An include names a file relative to the including file's
# folder or, as the build's include folders allow, by its path end
# ("Common.h", "SVGDocument/SVGDocument.h") anywhere in the tree. An include
# that only a file of a higher layer answers is an upward include; one that no
# file of the tree answers (Qt, the system, generated files) is not checked.
# A folder that holds targets but belongs to no layer fails the check too.
#
# APART (optional) keeps folders away from named targets even where the
# layers allow them: rules separated by "|", each "<folder>:<target>,...". No
# target of the folder (or of a folder below it) may link one of the named
# targets, neither directly nor through the targets it links. A named target
# may be one of the project's or a Qt module ("Qt5::PrintSupport"), which a
# target's line lists among its links.
#
# WITHOUT (optional) keeps folders free of Qt modules the layers below them
# may use: rules separated by "|", each "<folder>:<Qt module>,...". No target
# of the folder (or of a folder below it) links one of the modules itself,
# and no file there includes one of their headers, which are the files of
# QT_INCLUDE_DIR/Qt<Module> ("<QWidget>", "<QtWidgets/QWidget>").
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE_DIR LAYERS TARGETS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
if(NOT EXISTS "${TARGETS}")
  message(FATAL_ERROR "no target list at '${TARGETS}'")
endif()

# Rank of every top-level folder.
string(REPLACE "|" ";" layers "${LAYERS}")
set(rank 0)
set(ranked_folders "")
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    if(DEFINED rank_${folder})
      message(FATAL_ERROR "the folder ${folder} is in two layers")
    endif()
    set(rank_${folder} ${rank})
    set(layer_${rank} "${layer}")
    list(APPEND ranked_folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(problems "")

# ---- links
file(STRINGS "${TARGETS}" target_lines)
set(targets "")
foreach(line IN LISTS target_lines)
  if(NOT line MATCHES "^([^|]+)\\|([^|]*)\\|(.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(dir "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" links_${name} "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "/.*" "" top "${dir}")
  set(top_${name} "${top}")
  set(dir_${name} "${dir}")
  list(APPEND targets ${name})
  if(NOT DEFINED rank_${top})
    list(APPEND problems "the folder ${top}/ holds the target ${name} but belongs to no layer")
  endif()
endforeach()
if(NOT targets)
  message(FATAL_ERROR "the target list '${TARGETS}' names no targets")
endif()
set(link_count 0)
foreach(name IN LISTS targets)
  set(from "${top_${name}}")
  if(NOT DEFINED rank_${from})
    continue()
  endif()
  foreach(link IN LISTS links_${name})
    if(NOT DEFINED top_${link})
      continue()
    endif()
    math(EXPR link_count "${link_count} + 1")
    set(to "${top_${link}}")
    if(DEFINED rank_${to} AND rank_${to} GREATER rank_${from})
      list(APPEND problems "${name} (${from}/) links ${link} (${to}/), a higher layer")
    endif()
  endforeach()
endforeach()

# Reads a rule "<folder>:<item>,...", each item matching `item_regex`
# (`what` names them in the error): the folder and the list of items.
function(_read_rule rule item_regex what folder_var items_var)
  if(NOT rule MATCHES "^([^:]+):(${item_regex}(,${item_regex})*)$")
    message(FATAL_ERROR "the rule '${rule}' is not <folder>:<${what}>,...")
  endif()
  set(${folder_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  string(REPLACE "," ";" items "${CMAKE_MATCH_2}")
  set(${items_var} "${items}" PARENT_SCOPE)
endfunction()

# The targets of `folder` and of the folders below it.
function(_targets_in_folder folder out_var)
  set(found "")
  foreach(name IN LISTS targets)
    if(dir_${name} STREQUAL folder OR dir_${name} MATCHES "^${folder}/")
      list(APPEND found ${name})
    endif()
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# ---- targets kept apart
set(apart_count 0)
if(DEFINED APART AND NOT APART STREQUAL "")
  string(REPLACE "|" ";" rules "${APART}")
  foreach(rule IN LISTS rules)
    _read_rule("${rule}" "[^,]+" "target" apart_folder kept)
    _targets_in_folder("${apart_folder}" inside)
    foreach(name IN LISTS inside)
      set(dir "${dir_${name}}")
      math(EXPR apart_count "${apart_count} + 1")
      # Breadth-first over the links, remembering through which target each
      # one was reached.
      # A Qt module is a leaf: its own links are not followed. The names are
      # kept under C identifiers ("Qt5::X" is no variable name).
      set(queue ${name})
      set(seen ${name})
      while(queue)
        list(POP_FRONT queue current)
        foreach(link IN LISTS links_${current})
          if(link IN_LIST seen OR NOT (DEFINED top_${link} OR link IN_LIST kept))
            continue()
          endif()
          list(APPEND seen ${link})
          if(DEFINED top_${link})
            list(APPEND queue ${link})
          endif()
          string(MAKE_C_IDENTIFIER "${link}" key)
          if(NOT current STREQUAL name)
            set(via_${key} "${current}")
          endif()
          if(link IN_LIST kept)
            set(chain "")
            set(step "${via_${key}}")
            while(NOT step STREQUAL "")
              list(PREPEND chain "${step}")
              string(MAKE_C_IDENTIFIER "${step}" key)
              set(step "${via_${key}}")
            endwhile()
            if(chain)
              list(JOIN chain ", " chain)
              list(APPEND problems "${name} (${dir}/) links ${link} through ${chain}, which ${apart_folder}/ keeps apart")
            else()
              list(APPEND problems "${name} (${dir}/) links ${link}, which ${apart_folder}/ keeps apart")
            endif()
          endif()
        endforeach()
      endwhile()
      foreach(each IN LISTS seen)
        string(MAKE_C_IDENTIFIER "${each}" key)
        unset(via_${key})
      endforeach()
    endforeach()
  endforeach()
endif()

# ---- folders without a Qt module
set(without_count 0)
if(DEFINED WITHOUT AND NOT WITHOUT STREQUAL "")
  if(NOT DEFINED QT_INCLUDE_DIR)
    message(FATAL_ERROR "QT_INCLUDE_DIR is not set")
  endif()
  string(REPLACE "|" ";" rules "${WITHOUT}")
  foreach(rule IN LISTS rules)
    _read_rule("${rule}" "Qt5::[A-Za-z]+" "Qt module" bare_folder modules)
    _targets_in_folder("${bare_folder}" inside)
    foreach(name IN LISTS inside)
      set(dir "${dir_${name}}")
      math(EXPR without_count "${without_count} + 1")
      foreach(module IN LISTS modules)
        if(module IN_LIST links_${name})
          list(APPEND problems "${name} (${dir}/) links ${module}, which ${bare_folder}/ goes without")
        endif()
      endforeach()
    endforeach()
    file(GLOB_RECURSE bare_files RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${bare_folder}/*.h" "${SOURCE_DIR}/${bare_folder}/*.hpp" "${SOURCE_DIR}/${bare_folder}/*.cpp")
    foreach(file IN LISTS bare_files)
      file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
        foreach(module IN LISTS modules)
          string(REGEX REPLACE "^Qt5::" "Qt" header_folder "${module}")
          string(REGEX REPLACE "^${header_folder}/" "" header "${included}")
          if(EXISTS "${QT_INCLUDE_DIR}/${header_folder}/${header}"
             AND NOT IS_DIRECTORY "${QT_INCLUDE_DIR}/${header_folder}/${header}")
            list(APPEND problems "${file} includes <${included}> of ${module}, which ${bare_folder}/ goes without")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endif()

# ---- includes
set(files "")
foreach(folder IN LISTS ranked_folders)
  if(IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.hpp" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND files ${found})
  endif()
endforeach()
# Every file by its name, for the includes that name a file by its path end.
foreach(file IN LISTS files)
  get_filename_component(base "${file}" NAME)
  list(APPEND named_${base} "${file}")
endforeach()

set(include_count 0)
foreach(file IN LISTS files)
  string(REGEX REPLACE "/.*" "" from "${file}")
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
    set(candidates "")
    if(EXISTS "${SOURCE_DIR}/${dir}/${included}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${dir}/${included}")
      file(RELATIVE_PATH local "${SOURCE_DIR}" "${SOURCE_DIR}/${dir}/${included}")
      set(candidates "${local}")
    else()
      get_filename_component(base "${included}" NAME)
      string(LENGTH "/${included}" tail_length)
      foreach(candidate IN LISTS named_${base})
        string(LENGTH "${candidate}" length)
        set(tail "")
        if(length GREATER tail_length)
          math(EXPR start "${length} - ${tail_length}")
          string(SUBSTRING "${candidate}" ${start} -1 tail)
        endif()
        if(candidate STREQUAL included OR tail STREQUAL "/${included}")
          list(APPEND candidates "${candidate}")
        endif()
      endforeach()
    endif()
    if(NOT candidates)
      continue()
    endif()
    math(EXPR include_count "${include_count} + 1")
    # Upward only when no candidate lies in this layer or below.
    set(lowest "")
    foreach(candidate IN LISTS candidates)
      string(REGEX REPLACE "/.*" "" to "${candidate}")
      if(lowest STREQUAL "" OR rank_${to} LESS rank_${lowest})
        set(lowest "${to}")
        set(lowest_file "${candidate}")
      endif()
    endforeach()
    if(rank_${lowest} GREATER rank_${from})
      list(APPEND problems "${file} includes \"${included}\" (${lowest_file}), a higher layer")
    endif()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  set(hint "A folder may use its own layer and those below it (${LAYERS}).")
  if(DEFINED APART AND NOT APART STREQUAL "")
    string(APPEND hint " Kept apart: ${APART}.")
  endif()
  if(DEFINED WITHOUT AND NOT WITHOUT STREQUAL "")
    string(APPEND hint " Without: ${WITHOUT}.")
  endif()
  message(FATAL_ERROR "${count} place(s) break the layers or a link kept apart:\n  ${text}\n${hint}")
endif()
list(LENGTH files file_count)
message(STATUS "${link_count} links between the project's targets and ${include_count} includes of "
               "${file_count} files, none upwards; ${apart_count} target(s) under a rule, none linking "
               "what the rule keeps apart; ${without_count} target(s) in folders without a Qt module, "
               "none using it")
