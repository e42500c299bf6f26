/*
 * Tests a folder by really writing to it, since permission bits alone would not reveal a full
 * disk. The process id in the probe's name keeps two running programs apart.
 */
#include "desktop/WriteProbe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool canWriteInFolder(const std::string& folder, std::string* why) {
    const std::string probe = folder + (folder.empty() || folder.back() != '/' ? "/" : "") +
                              ".write-probe-" + std::to_string(::getpid());
    auto fail = [why] {
        *why = std::strerror(errno);
        return false;
    };
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail();
    const char byte = 0;
    const bool kept = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0;
    const int keptErrno = errno;
    const bool closed = ::close(fd) == 0;
    const bool removed = ::unlink(probe.c_str()) == 0;
    // close and unlink may overwrite errno, so the earlier write or fsync error is put back.
    if (!kept) errno = keptErrno;
    if (!kept || !closed || !removed) return fail();
    return true;
}
