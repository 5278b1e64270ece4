# cmake -DPROJECT_DIR=... -DWORK_DIR=... [-DGENERATOR=...] [-DCXX_COMPILER=...]
#       [-DC_COMPILER=...] -P configure_as_subproject.cmake
# Writes an outer project that adds PROJECT_DIR as the sub-folder "dorvik",
# configures it from scratch in WORK_DIR/build and writes the target graph to
# WORK_DIR/build/libraries.dot. Fails when the configure fails.
cmake_minimum_required(VERSION 3.25)

foreach(required PROJECT_DIR WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/source" "${WORK_DIR}/build")
file(WRITE "${WORK_DIR}/source/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.25)\n"
  "project(DorvikHost LANGUAGES C CXX)\n"
  "add_subdirectory(\"${PROJECT_DIR}\" dorvik)\n"
  "if(NOT TARGET Dorvik OR NOT TARGET appconstants OR NOT TARGET appcore)\n"
  "  message(FATAL_ERROR \"the project's targets are missing\")\n"
  "endif()\n")
# One graph of the whole build, without the per-target files.
file(WRITE "${WORK_DIR}/build/CMakeGraphVizOptions.cmake"
  "set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\n"
  "set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n")

set(args -S "${WORK_DIR}/source" -B "${WORK_DIR}/build" "--graphviz=${WORK_DIR}/build/libraries.dot")
if(GENERATOR)
  list(APPEND args -G "${GENERATOR}")
endif()
if(CXX_COMPILER)
  list(APPEND args "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
endif()
if(C_COMPILER)
  list(APPEND args "-DCMAKE_C_COMPILER=${C_COMPILER}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" ${args}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the project as a sub-project failed (${result}):\n${output}\n${errors}")
endif()
if(NOT EXISTS "${WORK_DIR}/build/libraries.dot")
  message(FATAL_ERROR "the configure wrote no target graph")
endif()
message(STATUS "the project configures as the sub-project dorvik")
