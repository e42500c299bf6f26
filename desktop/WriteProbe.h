#pragma once
// Whether the game can keep its stores in a folder, tried the way a store write does it.
#include <string>

// Creates a probe file in `folder`, writes a byte, fsyncs and removes it. False with `why` set (the
// system's reason) when any step fails: a read-only folder or disk, a full disk, no permission.
bool canWriteInFolder(const std::string& folder, std::string* why);
