#pragma once
// Where the daily tasks reach the event presents. The start-up wires it: once five daily tasks
// are done, the task present is counted while the presents are not all finished. Unset, nothing
// is counted.
#include <functional>

class TaskLinks {
public:
    using PresentCounter = std::function<void()>;

    static void setFiveTasksDone(PresentCounter counter);
    static void fiveTasksDone();
};
