#pragma once
// The runtime asset folder as marivell-assets builds it, made once for the tests of this folder.
#include <string>

// The folder, built on first use into a temporary directory; empty with `error` set when the build failed.
const std::string& builtAssets(std::string* error);
