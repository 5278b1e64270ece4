# Shared build helpers: area libraries, QtTest executables, ccache.

# Uses ccache as compiler launcher when it is installed. Precompiled headers and
# __DATE__/__TIME__ need the sloppiness below to hit the cache; the base folder
# makes hits shareable between checkouts.
function(dorvik_enable_ccache)
  find_program(DORVIK_CCACHE ccache)
  if(DORVIK_CCACHE)
    set(launcher "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_BASEDIR=${PROJECT_SOURCE_DIR};CCACHE_NOHASHDIR=1;${DORVIK_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER "${launcher}" PARENT_SCOPE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${launcher}" PARENT_SCOPE)
  endif()
endfunction()

# Adds every folder below ROOT (three levels deep) holding a CMakeLists.txt,
# skipping the folders named in EXCLUDE at the top level.
function(dorvik_add_areas root)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB candidates RELATIVE "${root}"
       "${root}/*/CMakeLists.txt" "${root}/*/*/CMakeLists.txt" "${root}/*/*/*/CMakeLists.txt")
  list(SORT candidates)
  foreach(file IN LISTS candidates)
    get_filename_component(dir "${file}" DIRECTORY)
    string(REGEX REPLACE "/.*" "" top "${dir}")
    if(top IN_LIST ARG_EXCLUDE OR top MATCHES "^build")
      continue()
    endif()
    add_subdirectory("${dir}")
  endforeach()
endfunction()

# Picks the precompiled Qt headers for a target from the Qt modules it links.
function(_dorvik_pch target links)
  set(core <QObject> <QString> <QByteArray> <QList> <QVector> <QMap> <QHash>
           <QVariant> <QDebug> <QJsonObject> <QJsonArray> <QJsonDocument>
           <QTimer> <QPointer> <QSharedPointer> <QDir> <QFile> <QSettings>
           <memory> <vector> <string> <map> <functional>)
  set(gui <QPainter> <QPainterPath> <QImage> <QColor> <QFont> <QFontMetrics>
          <QTransform> <QPixmap>)
  set(widgets <QWidget> <QLabel> <QPushButton> <QLayout> <QHBoxLayout>
              <QVBoxLayout> <QApplication> <QStyle> <QMouseEvent>)
  set(headers ${core})
  if("Qt5::Gui" IN_LIST links OR "Qt5::Widgets" IN_LIST links)
    list(APPEND headers ${gui})
  endif()
  if("Qt5::Widgets" IN_LIST links)
    list(APPEND headers ${widgets})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# dorvik_library(<name> [SHARED] [NO_PCH] SOURCES ... [LINKS ...] [PRIVATE_LINKS ...])
# An area library: static unless SHARED, its folder is a public include folder,
# LINKS are public dependencies. Precompiled Qt headers follow the Qt modules.
function(dorvik_library name)
  cmake_parse_arguments(ARG "SHARED;NO_PCH" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  if(NOT ARG_NO_PCH)
    _dorvik_pch(${name} "${ARG_LINKS};${ARG_PRIVATE_LINKS}")
  endif()
endfunction()

# Drops the absolute build folder that Qt's test module compiles into every
# test (QT_TESTCASE_BUILDDIR): with it no test object could be shared through
# the compiler cache between checkouts. Tests find their files at run time
# (testsupport::sourcePath()).
function(dorvik_relocatable_qt_test)
  get_target_property(definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
  if(definitions)
    list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
    set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
  endif()
endfunction()

# Sets <out> to the source (absolute path) that registers its test class with
# the entry macros of tests/support/TestSupport.h (DORVIK_TEST_MAIN and its
# kin), or to nothing when no source does.
function(_dorvik_test_entry_source out sources)
  set(${out} "" PARENT_SCOPE)
  foreach(src IN LISTS sources)
    get_filename_component(path "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(path MATCHES "\\.(cpp|cc|cxx)$" AND EXISTS "${path}")
      file(STRINGS "${path}" entry REGEX "^[ \t]*DORVIK_TEST_[A-Z_]*MAIN[A-Z_]*[ \t]*\\(")
      if(entry)
        set(${out} "${path}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# dorvik_test(<name> SOURCES ... [LINKS ...] [TIMEOUT seconds] [ENV VAR=value ...] [QUICK])
# A QtTest class registered with CTest as <name>. It runs offscreen with the
# test support library linked; QUICK runs it under Xvfb with software GL
# instead. Every test finds the source folder in DORVIK_SOURCE_DIR.
#
# The test classes of one folder share one executable, "tests_<folder>": each
# test is an object library <name> (so target_compile_definitions(<name> ...)
# and the like still apply to it alone), its entry macro registers the class
# under <name>, and CTest runs "tests_<folder> <name>". A source listed by
# several tests of the folder is built once. Tests of one folder must not
# define the same name twice outside an anonymous namespace. A test whose
# sources define their own main() instead of using the entry macros, or whose
# test class another test of the folder runs already, gets an executable of
# its own. All tests reuse the precompiled headers of the test
# support library.
function(dorvik_test name)
  cmake_parse_arguments(ARG "QUICK" "TIMEOUT" "SOURCES;LINKS;ENV" ${ARGN})
  # The time-out catches a hang, never a loaded machine (the stress run has
  # twice as many tests at once as cores): at least 600 seconds.
  if(NOT ARG_TIMEOUT OR ARG_TIMEOUT LESS 600)
    set(ARG_TIMEOUT 600)
  endif()
  _dorvik_test_entry_source(entry "${ARG_SOURCES}")
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "^tests(/|$)" "" folder "${folder}")
  string(MAKE_C_IDENTIFIER "tests_${folder}" area)
  string(REGEX REPLACE "_$" "" area "${area}")
  if(entry AND TARGET ${area})
    # A class that another test of the folder already runs (say with other
    # settings) cannot be linked twice into one executable.
    get_target_property(taken ${area} DORVIK_TEST_SOURCES)
    if(entry IN_LIST taken)
      set(entry "")
    endif()
  endif()
  if(entry)
    if(NOT TARGET ${area})
      add_executable(${area} $<TARGET_OBJECTS:dorvik_testmain>)
      set_target_properties(${area} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
      target_link_libraries(${area} PRIVATE dorvik_testsupport)
    endif()
    get_target_property(taken ${area} DORVIK_TEST_SOURCES)
    set(sources)
    foreach(src IN LISTS ARG_SOURCES)
      get_filename_component(path "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      if(NOT path IN_LIST taken)
        list(APPEND sources "${src}")
        set_property(TARGET ${area} APPEND PROPERTY DORVIK_TEST_SOURCES "${path}")
      endif()
    endforeach()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE Qt5::Test dorvik_testsupport ${ARG_LINKS})
    target_compile_definitions(${name} PRIVATE DORVIK_TEST_NAME="${name}")
    target_link_libraries(${area} PRIVATE ${name})
    set(command $<TARGET_FILE:${area}> ${name})
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test dorvik_testsupport ${ARG_LINKS})
    set(command $<TARGET_FILE:${name}>)
  endif()
  target_precompile_headers(${name} REUSE_FROM dorvik_testsupport)
  # The moc file list of a test is mostly empty (its class's moc is included
  # by its source): loading the precompiled headers would cost more there.
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(ARG_QUICK)
    find_program(DORVIK_XVFB_RUN xvfb-run REQUIRED)
    add_test(NAME ${name} COMMAND ${DORVIK_XVFB_RUN} -a -s "-screen 0 1920x1080x24" ${command})
    set(env "QT_QPA_PLATFORM=xcb" "LIBGL_ALWAYS_SOFTWARE=1" "QT_XCB_GL_INTEGRATION=xcb_glx")
  else()
    add_test(NAME ${name} COMMAND ${command})
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  list(APPEND env "QT_LOGGING_RULES=qt.qpa.*=false" "DORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${ARG_ENV})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
endfunction()

# dorvik_image_bundle(<out_var> <name>)
# Every file under the current folder's images/ goes into the resource bundle
# <name> as ":/images/..."; <out_var> receives the generated sources to add to
# the library. A static library calls Q_INIT_RESOURCE(<name>) before use.
function(dorvik_image_bundle out name)
  file(GLOB_RECURSE images CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" images/*)
  list(SORT images)
  set(entries "")
  foreach(image IN LISTS images)
    string(APPEND entries "    <file alias=\"${image}\">${CMAKE_CURRENT_SOURCE_DIR}/${image}</file>\n")
  endforeach()
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  file(CONFIGURE OUTPUT "${qrc}"
       CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n@entries@  </qresource>\n</RCC>\n"
       @ONLY)
  qt5_add_resources(resources "${qrc}" OPTIONS -name ${name})
  set(${out} ${resources} PARENT_SCOPE)
endfunction()
