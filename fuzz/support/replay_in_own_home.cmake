# Replays a target with HOME and TMPDIR set to empty folders of the test's:
# fails when the replay fails, when it left anything in the home it was given
# (its files belong in a home of its own, or replays and fuzzing processes
# side by side meet each other's), or when its own home outlived it.
#   cmake -DREPLAY=<replay program> -DINPUTS=<folder> -DWORK=<folder> -P replay_in_own_home.cmake
set(home "${WORK}/home")
set(temp "${WORK}/tmp")
# Qt's runtime folder, which it would otherwise make in TMPDIR.
set(runtime "${WORK}/runtime")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${home}" "${temp}" "${runtime}")
file(CHMOD "${runtime}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} "${home}")
set(ENV{TMPDIR} "${temp}")
set(ENV{XDG_RUNTIME_DIR} "${runtime}")
execute_process(COMMAND "${REPLAY}" "${INPUTS}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the replay failed: ${result}")
endif()
foreach(folder IN ITEMS "${home}" "${temp}")
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${folder}/*")
  if(left)
    message(FATAL_ERROR "the replay left files behind in ${folder}: ${left}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
