# Fuzz harnesses of the readers of outside input (network decoders, image files, description
# files, templates, profiles).
#
# Every harness is one source file, <module>/tests/fuzz/fuzz_<name>.cpp, that defines the libFuzzer
# entry point and a check that a well-formed input is still read (cmake/fuzz/ZuFuzzHarness.h). In
# every build it also compiles into an ordinary test, "<module>.FuzzReplay<name>", that replays its
# seed corpus <module>/tests/data/fuzz/<corpus> (a crash fails the test) and then runs that check.
#
# Where clang and its libFuzzer are installed, each harness is also built as a libFuzzer binary
# build/fuzz/fuzz_<name> and run for a bounded time as the test "<module>.Fuzz<name>". The tree
# itself may be built by GCC, so clang compiles the harness together with the reader sources it
# exercises, instrumented for coverage and with AddressSanitizer and UndefinedBehaviorSanitizer,
# outside the normal targets; the rest comes from the tree's shared libraries. Inputs the fuzzer
# finds go to a scratch corpus in the build tree, crashes beside it; the committed seeds stay.
# cmake/fuzz/ZuFuzzLeaks.cpp, compiled into every libFuzzer binary, names the system libraries' own
# leaks, which no run reports, by hand or as a test.

find_program(ORVANTA_FUZZ_CXX NAMES clang++ clang++-14)
if(ORVANTA_FUZZ_CXX AND NOT DEFINED ORVANTA_FUZZ_WORKS)
  set(probe "${CMAKE_BINARY_DIR}/fuzz_probe")
  file(WRITE "${probe}.cpp"
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(COMMAND "${ORVANTA_FUZZ_CXX}" -fsanitize=fuzzer,address "${probe}.cpp" -o "${probe}"
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(ORVANTA_FUZZ_WORKS ON CACHE INTERNAL "clang builds libFuzzer binaries")
  else()
    set(ORVANTA_FUZZ_WORKS OFF CACHE INTERNAL "clang builds libFuzzer binaries")
  endif()
endif()
if(ORVANTA_BUILD_TESTS AND NOT ORVANTA_FUZZ_WORKS)
  message(STATUS "No clang with libFuzzer: the fuzz harnesses run as seed replays only")
endif()

set(ORVANTA_FUZZ_SUPPORT_DIR "${CMAKE_CURRENT_LIST_DIR}/fuzz")

# orvanta_add_fuzz_harness(<module> <name> <corpus> [WIDGETS]
#   [SOURCES <reader sources>...] [INCLUDES <folders>...] [DEFINES <macros>...]
#   [LIBS <libraries>...] [REPLAY_LIBS <targets>...] [MAX_RSS_MB <megabytes>] [ENVIRONMENT <var=value>...])
# Called from <module>/tests/CMakeLists.txt. SOURCES are compiled into the libFuzzer binary (paths
# relative to the module folder, or absolute); their own headers are found through INCLUDES
# (relative to the module folder, or absolute; the module's include/ and src/ always) and the
# include folders of LIBS, the shared libraries (targets or imported libraries) that the binary
# links besides Basalt and Qt Core (static libraries before those they need). DEFINES are the
# export macros of the libraries whose sources are compiled in. The replay test links REPLAY_LIBS
# (default LIBS); being part of the tree, it reaches the readers through the libraries, under a
# QApplication when WIDGETS is given (the harness makes its own in the libFuzzer binary).
# ENVIRONMENT is added to the bounded run's.
function(orvanta_add_fuzz_harness module name corpus)
  cmake_parse_arguments(ARG "WIDGETS" "MAX_RSS_MB" "SOURCES;INCLUDES;DEFINES;LIBS;REPLAY_LIBS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_REPLAY_LIBS)
    set(ARG_REPLAY_LIBS ${ARG_LIBS})
  endif()
  if(NOT ARG_MAX_RSS_MB)
    set(ARG_MAX_RSS_MB 4096)
  endif()
  set(module_dir "${CMAKE_CURRENT_SOURCE_DIR}/..")
  set(harness "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_${name}.cpp")
  set(seeds "${CMAKE_CURRENT_SOURCE_DIR}/data/fuzz/${corpus}")
  orvanta_add_test(${module} FuzzReplay${name}
    SOURCES "${ORVANTA_FUZZ_SUPPORT_DIR}/tst_FuzzReplay.cpp" "${harness}" LIBS basalt ${ARG_REPLAY_LIBS})
  target_include_directories(test_${module}_FuzzReplay${name} PRIVATE "${ORVANTA_FUZZ_SUPPORT_DIR}")
  target_compile_definitions(test_${module}_FuzzReplay${name} PRIVATE ZU_FUZZ_CORPUS="${seeds}"
    $<$<BOOL:${ARG_WIDGETS}>:ZU_FUZZ_WIDGETS>)
  if(NOT ORVANTA_FUZZ_WORKS)
    return()
  endif()

  set(sources "${harness}" "${ORVANTA_FUZZ_SUPPORT_DIR}/ZuFuzzLeaks.cpp")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${module_dir}")
    list(APPEND sources "${source}")
  endforeach()
  set(includes "-I${ORVANTA_FUZZ_SUPPORT_DIR}" "-I${module_dir}/include" "-I${module_dir}/src")
  foreach(folder IN LISTS ARG_INCLUDES)
    get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${module_dir}")
    list(APPEND includes "-I${folder}")
  endforeach()
  set(link_files "")
  set(own_libs "")
  foreach(lib IN ITEMS basalt Qt5::Core ${ARG_LIBS})
    list(APPEND includes "-I$<JOIN:$<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
    list(APPEND link_files "$<TARGET_FILE:${lib}>")
    if(NOT lib MATCHES "::")
      list(APPEND own_libs ${lib})
    endif()
  endforeach()
  set(defines "")
  foreach(define IN LISTS ARG_DEFINES)
    list(APPEND defines "-D${define}")
  endforeach()

  set(fuzzer "${CMAKE_BINARY_DIR}/fuzz/fuzz_${name}")
  add_custom_command(OUTPUT "${fuzzer}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/fuzz"
    COMMAND "${ORVANTA_FUZZ_CXX}" -std=c++17 -g -O1 -fPIC
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
      ${defines} -DQT_CORE_LIB -DQT_GUI_LIB -DQT_XML_LIB -DQT_NETWORK_LIB -DQT_NO_DEBUG -DQT_NO_CAST_FROM_BYTEARRAY
      ${includes} ${sources} -o "${fuzzer}"
      ${link_files} "-Wl,-rpath,${ORVANTA_RUNTIME_DIR}"
    DEPENDS ${sources} "${ORVANTA_FUZZ_SUPPORT_DIR}/ZuFuzzHarness.h" "${ORVANTA_FUZZ_SUPPORT_DIR}/ZuFuzzScratch.h" ${own_libs}
    COMMENT "Building the libFuzzer binary fuzz_${name} with clang"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(fuzz_${name} ALL DEPENDS "${fuzzer}")

  set(scratch "${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/${corpus}")
  file(MAKE_DIRECTORY "${scratch}")
  add_test(NAME ${module}.Fuzz${name}
    COMMAND "${fuzzer}" -max_total_time=10 -timeout=10 -rss_limit_mb=${ARG_MAX_RSS_MB}
      "-artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus/crash-${corpus}-" "${scratch}" "${seeds}")
  set_tests_properties(${module}.Fuzz${name} PROPERTIES TIMEOUT 120 LABELS "${module};fuzz"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
endfunction()
