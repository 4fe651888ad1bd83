# A build for ThreadSanitizer (scripts/thread-sanitize.sh), in a folder of its own: every target is
# compiled and linked with -fsanitize=thread and linked first against orvanta_tsan_qt, which shows
# the sanitizer the order that Qt's locks, threads, pools and posted events give
# (tsan/QtSyncAnnotations.cpp); without it every item handed over under a QMutex would be reported
# as a race. Each test runs with the sanitizer's
# options (ORVANTA_TEST_SANITIZER_ENVIRONMENT, taken by orvanta_add_test): the first report ends the
# test with its stacks, so a test that passes ran without a report. The programs a test starts (the
# image decoder) inherit the options and are instrumented too.
#
# Qt itself is not instrumented, and what the sanitizer would make of it is left out, not judged:
# the memory accesses of the C library's functions that Qt calls (ignore_noninstrumented_modules),
# Qt's own bookkeeping (its pools' queues, its threads' ends), ordered by Qt's inner locks, which
# nothing outside Qt sees. The order those give still counts.
option(ORVANTA_THREAD_SANITIZER "Build for ThreadSanitizer" OFF)
set(ORVANTA_TEST_SANITIZER_ENVIRONMENT "")
if(ORVANTA_THREAD_SANITIZER)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  add_library(orvanta_tsan_qt SHARED "${CMAKE_CURRENT_LIST_DIR}/tsan/QtSyncAnnotations.cpp")
  target_link_libraries(orvanta_tsan_qt PRIVATE orvanta_warnings Qt5::Core ${CMAKE_DL_LIBS})
  # In every later target's link, ahead of Qt Core (on which it depends): its definitions come first.
  link_libraries(orvanta_tsan_qt)
  set(ORVANTA_TEST_SANITIZER_ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1")
endif()
