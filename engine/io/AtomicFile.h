#pragma once
// Atomic replacement of a file: the old content or the new one survives a crash, never a torn file.
#include <functional>
#include <string>

namespace engine {

// The steps of an atomic write, in order. Tests inject a failure at a step to simulate a crash.
enum class AtomicWriteStep { OPEN_TEMP, WRITE, FLUSH, FSYNC_FILE, RENAME, FSYNC_DIR };

// Writes `data` to `path` through "path.tmp": write, flush, fsync, rename over `path`, fsync of the
// folder. Returns false when any step fails (the temp file is then removed when it can be).
bool atomicWriteFile(const std::string& path, const std::string& data);

// Whether writes wait for the disk (the fsyncs of the file and its folder); on by default. A
// program whose files are thrown away when it ends (the level simulator's players) turns it off:
// the rename keeps each replacement whole either way.
void setAtomicWritesDurable(bool durable);

// Test hook: called before each step; answering false makes that step fail as a crash would there
// (nothing after it happens, and the temp file is left behind as a crash would leave it). Pass an
// empty function to remove the hook.
void setAtomicWriteFaultHook(std::function<bool(AtomicWriteStep)> hook);

}  // namespace engine
