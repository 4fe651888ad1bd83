# Shared build conventions: output folders, warnings, build speed, test registration.

# Programs, platform libraries and plug-in folders all live under one runtime folder, laid out
# as an installed program: the executables find their libraries through $ORIGIN, the tool
# plug-ins in "Plugins", the styles in "styles".
set(ORVANTA_RUNTIME_DIR "${CMAKE_BINARY_DIR}/bin")
set(ORVANTA_TOOL_PLUGIN_DIR "${ORVANTA_RUNTIME_DIR}/Plugins")
set(ORVANTA_DRIVER_PLUGIN_DIR "${ORVANTA_RUNTIME_DIR}/DevicePlugins")
set(ORVANTA_NODE_PLUGIN_DIR "${ORVANTA_RUNTIME_DIR}/NodePlugins")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${ORVANTA_RUNTIME_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${ORVANTA_RUNTIME_DIR}")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH "$ORIGIN;$ORIGIN/..")
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/..")

add_library(orvanta_warnings INTERFACE)
target_compile_options(orvanta_warnings INTERFACE -Wall -Wextra)
target_compile_definitions(orvanta_warnings INTERFACE
  QT_DEPRECATED_WARNINGS QT_DISABLE_DEPRECATED_BEFORE=0x050F00 QT_NO_CAST_FROM_BYTEARRAY)

# Build speed. A new machine pays a cold build (scripts/build-cost.sh measures it), so:
# - A target's sources compile in batches (unity build), each batch parsing Qt's headers once; no
#   precompiled headers (a whole Qt module's header weighs some 200 MB, and loading it cost each
#   compile more than it saved). File-local names must therefore be unique within a target. Inside
#   a batch every source counts as an included file, so GCC's warning about types of the unnamed
#   namespace in "headers" fires on ordinary sources and is off for batched targets.
# - Linking uses lld where it is installed, else gold: both link many times faster than ld.bfd.
# - A program or test is not linked again when only a shared library it uses was rebuilt: it
#   loads the new one when it starts (a changed header rebuilds and relinks it as before).
if(CMAKE_UNITY_BUILD)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()
find_program(ORVANTA_LLD ld.lld)
find_program(ORVANTA_GOLD ld.gold)
if(ORVANTA_LLD)
  add_link_options(-fuse-ld=lld)
elseif(ORVANTA_GOLD)
  add_link_options(-fuse-ld=gold)
endif()
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Test code (tests, their support code, screenshot programs) is compiled for quick building with
# line tables for backtraces; the code under test keeps the build type's optimisation and debug
# information.
function(orvanta_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
endfunction()

# Every test source includes Qt Test, whose headers (with Qt Core's) took half of a test file's
# compile time: they are precompiled once, by orvanta_test_pch, and every test target loads that one
# file instead of parsing them again (one precompiled header of some 160 MB for the whole tree,
# where a header per target cost gigabytes). Loading it costs about half a second, more than AUTOMOC's
# mostly empty mocs_compilation.cpp takes without it, so that file goes without. A test whose own
# definitions change what Qt's headers mean gets no use of it: GCC then parses the headers as
# before, so the header only ever saves time. ORVANTA_TEST_PCH=OFF builds tests without it.
option(ORVANTA_TEST_PCH "Precompile Qt Test's headers once for every test target" ON)
function(orvanta_test_precompiled_headers target)
  if(NOT ORVANTA_TEST_PCH OR NOT TARGET orvanta_test_pch)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM orvanta_test_pch)
  get_target_property(target_binary_dir ${target} BINARY_DIR)
  set_source_files_properties("${target_binary_dir}/${target}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Adds each listed folder below PARENT that holds a CMakeLists.txt, in the order given, so that
# modules can arrive one by one without this file changing.
function(orvanta_add_subdirectories parent)
  if(NOT ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/CMakeLists.txt")
      add_subdirectory(${parent})
    endif()
    return()
  endif()
  foreach(child IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${parent}/${child}/CMakeLists.txt")
      add_subdirectory(${parent}/${child})
    endif()
  endforeach()
endfunction()

# orvanta_platform_library(<name> EXPORT_DEFINE <macro> SOURCES ... PUBLIC_LIBS ... PRIVATE_LIBS ...)
# A shared library with public headers under include/; one copy per process, so its singletons
# are shared by the program and every plug-in it loads.
function(orvanta_platform_library name)
  cmake_parse_arguments(ARG "" "EXPORT_DEFINE" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include")
  target_compile_definitions(${name} PRIVATE ${ARG_EXPORT_DEFINE})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE orvanta_warnings ${ARG_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# Every test executable links the same Qt modules.
set(ORVANTA_TEST_QT_LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Xml Qt5::Svg Qt5::Concurrent
  Qt5::PrintSupport Qt5::Qml Qt5::Test)

# The target that owns the tests' precompiled header: compiled with exactly a test's flags (the same
# Qt modules, warnings and test-code options), so that each test may reuse it.
if(ORVANTA_BUILD_TESTS AND ORVANTA_TEST_PCH)
  add_library(orvanta_test_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/OrvantaTestPch.cpp")
  target_link_libraries(orvanta_test_pch PRIVATE orvanta_warnings ${ORVANTA_TEST_QT_LIBS})
  orvanta_test_code(orvanta_test_pch)
  target_precompile_headers(orvanta_test_pch PRIVATE <QtTest>)
  set_target_properties(orvanta_test_pch PROPERTIES AUTOMOC OFF)
endif()

# orvanta_add_test_support(<name> SOURCES ... [LIBS ...] [INCLUDES ...]): support code that several
# tests share, compiled once; a test takes it with LIBS <name>, which also brings INCLUDES and LIBS.
function(orvanta_add_test_support name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ORVANTA_TEST_QT_LIBS} ${ARG_LIBS} PRIVATE orvanta_warnings)
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  orvanta_test_code(${name})
  orvanta_test_precompiled_headers(${name})
endfunction()

# Tests that use the programs' fixed ports or discovery (lock "ports") or run the desktop program
# (lock "orvanta_instance") must not meet one another. Each test that runs the desktop program
# gives it a data folder of its own, which its single-instance guard locks, and runs with a temp
# folder of its own (cmake/OrvantaOwnTempFolder.sh): nothing one program keeps in the temp folder,
# or removes from it, decides whether another starts. Where the computer lets the tests make
# network and IPC namespaces (scripts/test.sh finds out and sets ORVANTA_TEST_OWN_NETWORKS), each
# such test runs in namespaces of its own, with only a loopback (cmake/OrvantaOwnNetwork.sh):
# nothing they share is left to guard, so they run beside each other and beside every other test.
# Elsewhere CTest's resource locks take them one at a time, and scripts/test.sh runs the tests
# labelled "ports" under the ports lock file that keeps every run on one computer apart.
option(ORVANTA_TEST_OWN_NETWORKS "Run each test that takes the ports or program lock in namespaces of its own" OFF)
set(ORVANTA_OWN_NETWORK_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/OrvantaOwnNetwork.sh")
set(ORVANTA_OWN_TEMP_FOLDER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/OrvantaOwnTempFolder.sh")

# orvanta_add_test(<module> <name> SOURCES ... LIBS ... [TIMEOUT s] [RESOURCE_LOCK lock...] [LABELS ...])
# One Qt Test executable per test class, registered as "<module>.<name>", headless. Its time-out is
# multiplied by ORVANTA_TEST_TIMEOUT_FACTOR, which a slower build (scripts/sanitize.sh) raises. A
# test that takes the lock "ports" is labelled "ports" as well. A sanitizer's build adds its options to
# each test's environment (ORVANTA_TEST_SANITIZER_ENVIRONMENT).
set(ORVANTA_TEST_TIMEOUT_FACTOR 1 CACHE STRING "Factor on every test's time-out")
function(orvanta_add_test module name)
  cmake_parse_arguments(ARG "XVFB" "TIMEOUT" "SOURCES;LIBS;LABELS;RESOURCE_LOCK" ${ARGN})
  set(target "test_${module}_${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE orvanta_warnings ${ORVANTA_TEST_QT_LIBS} ${ARG_LIBS})
  orvanta_test_code(${target})
  orvanta_test_precompiled_headers(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${ORVANTA_TEST_TIMEOUT_FACTOR}")
  set(command ${target})
  # Once wrapped in a launcher, the test program is named by its file.
  set(wrapped $<TARGET_FILE:${target}>)
  set(locks ${ARG_RESOURCE_LOCK})
  set(labels ${module} ${ARG_LABELS})
  if("ports" IN_LIST locks)
    list(APPEND labels ports)
  endif()
  if("orvanta_instance" IN_LIST locks)
    set(wrapped sh "${ORVANTA_OWN_TEMP_FOLDER_LAUNCHER}" ${wrapped})
    set(command ${wrapped})
  endif()
  if(ORVANTA_TEST_OWN_NETWORKS AND ("ports" IN_LIST locks OR "orvanta_instance" IN_LIST locks))
    set(command sh "${ORVANTA_OWN_NETWORK_LAUNCHER}" ${wrapped})
    list(REMOVE_ITEM locks ports orvanta_instance)
  endif()
  # XVFB: on an X server of the test's own, for what the offscreen platform lacks (the X11
  # selection a middle click pastes).
  set(platform offscreen)
  if(ARG_XVFB)
    set(command bash "${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh" 1024x768x24 ${wrapped})
    set(platform xcb)
  endif()
  add_test(NAME "${module}.${name}" COMMAND ${command})
  # A fresh build has no test times for CTest to schedule by; a test allowed longer tends to take
  # longer, so it starts first rather than last, when the other jobs have nothing left to do.
  # The test's time-out is the one bound: Qt Test's own of five minutes per function would end a
  # function that a busy computer slows past it while the test as a whole is still in its time.
  math(EXPR function_timeout_ms "${ARG_TIMEOUT} * 1000")
  set(environment "QT_QPA_PLATFORM=${platform}" "ORVANTA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
    "QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}" ${ORVANTA_TEST_SANITIZER_ENVIRONMENT})
  set_tests_properties("${module}.${name}" PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    COST ${ARG_TIMEOUT}
    LABELS "${labels}"
    ENVIRONMENT "${environment}")
  if(locks)
    set_tests_properties("${module}.${name}" PROPERTIES RESOURCE_LOCK "${locks}")
  endif()
endfunction()

# orvanta_add_bench(<name> SOURCES ... LIBS ...): built, never run by CTest.
function(orvanta_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE orvanta_warnings ${ARG_LIBS})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()

# orvanta_add_screenshots(<module> SOURCES ... LIBS ...): the program `shots_<module> OUT [LANGUAGE]`
# that shows the module's windows, dialogs and panels and writes each as a PNG (TaScreenshotSession);
# scripts/screenshots.sh runs it under Xvfb. Built with the tests, never run by CTest.
function(orvanta_add_screenshots module)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target "shots_${module}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE orvanta_warnings orvanta_shots ${ARG_LIBS})
  orvanta_test_code(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/shots")
endfunction()

# orvanta_add_translations(<target> PREFIX <prefix> RESOURCE <name> [TS_DIR <folder>] [QM_FILES <file>...]):
# compiles every "<Language>.ts" of the folder (default: translations/ beside the calling
# CMakeLists.txt) with lrelease and puts the results among the target's Qt resources as
# ":/<prefix>/<Language>.qm", in a resource file "<name>.qrc" (a static library initialises it with
# Q_INIT_RESOURCE(<name>)). QM_FILES are ready-made files (Qt's own translations) added under
# their own names beside them. Every deliverable with user texts carries its translations this
# way; scripts/update-translations.sh keeps the ".ts" files in step with the sources.
function(orvanta_add_translations target)
  cmake_parse_arguments(ARG "" "PREFIX;RESOURCE;TS_DIR" "QM_FILES" ${ARGN})
  if(NOT ARG_TS_DIR)
    set(ARG_TS_DIR "${CMAKE_CURRENT_SOURCE_DIR}/translations")
  endif()
  find_program(ORVANTA_LRELEASE NAMES lrelease lrelease-qt5 PATHS /usr/lib/qt5/bin REQUIRED)
  file(GLOB ts_files CONFIGURE_DEPENDS "${ARG_TS_DIR}/*.ts")
  set(entries "")
  set(qm_files "")
  foreach(ts IN LISTS ts_files)
    get_filename_component(language "${ts}" NAME_WE)
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/${ARG_RESOURCE}/${language}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/${ARG_RESOURCE}"
      COMMAND "${ORVANTA_LRELEASE}" -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}" VERBATIM)
    list(APPEND qm_files "${qm}")
    string(APPEND entries "    <file alias=\"${language}.qm\">${qm}</file>\n")
  endforeach()
  foreach(qm IN LISTS ARG_QM_FILES)
    get_filename_component(name "${qm}" NAME)
    string(APPEND entries "    <file alias=\"${name}\">${qm}</file>\n")
  endforeach()
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${ARG_RESOURCE}.qrc")
  file(CONFIGURE OUTPUT "${qrc}"
    CONTENT "<RCC>\n  <qresource prefix=\"/${ARG_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
  add_custom_target(${ARG_RESOURCE}_qm DEPENDS ${qm_files})
  target_sources(${target} PRIVATE "${qrc}")
  add_dependencies(${target} ${ARG_RESOURCE}_qm)
endfunction()
