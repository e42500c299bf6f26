#pragma once
// Runs one of the built programs through the shell and keeps its exit status and its output.
#include <string>

struct ProgramRun {
    int status = -1;      // the exit status; −1 when it did not exit normally
    std::string output;   // standard output and standard error together
};

ProgramRun runProgram(const std::string& command);
