#pragma once

#include <cstddef>
#include <cstdint>

// Every harness defines both: the libFuzzer entry point, and a check that a well-formed input
// still parses, which the replay test runs after its seed corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
bool zuFuzzWellFormedStillParses();

// A broken invariant must stop the run where the fuzzer (or the replay test) sees it.
#define ZU_FUZZ_REQUIRE(condition)                                                                                     \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            __builtin_trap();                                                                                          \
    } while (false)
