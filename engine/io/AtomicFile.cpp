/*
 * Replaces a file by writing a temp file beside it and renaming that over the target.
 * atomicWriteFile builds one AtomicWrite per call, whose run() asks the fault hook before each
 * stage. The hook and the durability switch are process-wide, the first guarded by a mutex, the
 * second atomic.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex hookMutex;
std::function<bool(AtomicWriteStep)> faultHook;
std::atomic<bool> durableWrites{true};

// Returns a copy, so the lock is not held while the hook runs and a hook may itself call
// setAtomicWriteFaultHook.
std::function<bool(AtomicWriteStep)> currentHook() {
    std::lock_guard<std::mutex> lock(hookMutex);
    return faultHook;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/".
std::string parentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// One write in progress. A simulated crash leaves the temp file where it is; a real failure
// removes it, since nothing will ever pick it up.
class AtomicWrite {
public:
    AtomicWrite(const std::string& path, const std::string& data)
        : _path(path), _temp(path + ".tmp"), _data(data), _hook(currentHook()) {}
    // The file is still open here when step() stopped the run midway; the error paths have closed
    // it already.
    ~AtomicWrite() {
        if (_file) std::fclose(_file);
    }

    bool run() {
        if (!step(AtomicWriteStep::OPEN_TEMP)) return false;
        _file = std::fopen(_temp.c_str(), "wb");
        if (!_file) return false;
        if (!step(AtomicWriteStep::WRITE)) return false;
        if (!_data.empty() && std::fwrite(_data.data(), 1, _data.size(), _file) != _data.size()) {
            return fail();
        }
        if (!step(AtomicWriteStep::FLUSH)) return false;
        // fsync covers only what the kernel has received, so the stdio buffer must be emptied
        // first.
        if (std::fflush(_file) != 0) return fail();
        if (!step(AtomicWriteStep::FSYNC_FILE)) return false;
        if (durableWrites && ::fsync(::fileno(_file)) != 0) return fail();
        const bool closed = std::fclose(_file) == 0;
        // fclose ends the stream even when it reports an error, so the pointer is dropped before
        // the result is looked at; otherwise fail() would close it twice.
        _file = nullptr;
        if (!closed) return fail();
        if (!step(AtomicWriteStep::RENAME)) return false;
        if (std::rename(_temp.c_str(), _path.c_str()) != 0) return fail();
        if (!step(AtomicWriteStep::FSYNC_DIR)) return false;
        // The rename has already happened, so false from here on means the new content is in place
        // but may not outlast a power loss.
        return !durableWrites || syncFolder(parentFolder(_path));
    }

private:
    bool step(AtomicWriteStep s) const { return !_hook || _hook(s); }

    bool fail() {
        if (_file) {
            std::fclose(_file);
            _file = nullptr;
        }
        std::remove(_temp.c_str());
        return false;
    }

    // Path and data are references to the caller's strings, which must outlive the object.
    const std::string& _path;
    const std::string _temp;
    const std::string& _data;
    const std::function<bool(AtomicWriteStep)> _hook;
    std::FILE* _file = nullptr;
};

}  // namespace

bool atomicWriteFile(const std::string& path, const std::string& data) {
    if (path.empty()) return false;
    return AtomicWrite(path, data).run();
}

void setAtomicWritesDurable(bool durable) { durableWrites = durable; }

void setAtomicWriteFaultHook(std::function<bool(AtomicWriteStep)> hook) {
    std::lock_guard<std::mutex> lock(hookMutex);
    faultHook = std::move(hook);
}

}  // namespace engine
