/*
 * Runs a shell command and reads its output to the end before pclose collects the exit status; if
 * popen fails, the defaults of −1 and no output are returned.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

ProgramRun runProgram(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
