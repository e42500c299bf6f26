#pragma once
// One entry per reader the game points at outside bytes. Each takes any input, must never crash,
// hang or leak, and aborts when a reader breaks a promise it makes (a round trip that changes the
// value, a refusal that still changed something). libFuzzer drives them; the regression test runs
// every kept input through them in the normal and the sanitizer builds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz_targets {

using Target = int (*)(const uint8_t* data, size_t size);

struct NamedTarget {
    const char* name;   // also the folder of its corpus: fuzz/corpus/<name>/
    Target run;
};

int plist(const uint8_t* data, size_t size);
int tileMap(const uint8_t* data, size_t size);
int serverBody(const uint8_t* data, size_t size);
int serverJson(const uint8_t* data, size_t size);
int zip(const uint8_t* data, size_t size);
int settings(const uint8_t* data, size_t size);
int store(const uint8_t* data, size_t size);

const std::vector<NamedTarget>& all();

// Stops the process the way a sanitizer finding does, naming the broken promise.
[[noreturn]] void fail(const std::string& what);

}  // namespace fuzz_targets
