/*
 * Holds one process-wide callback, replaced on registration and called on notice; while it is
 * empty a notice does nothing.
 */
#include "model/TaskLinks.h"

#include <utility>

namespace {

TaskLinks::PresentCounter& presentCounter() {
    static TaskLinks::PresentCounter counter;
    return counter;
}

}  // namespace

void TaskLinks::setFiveTasksDone(PresentCounter counter) { presentCounter() = std::move(counter); }

void TaskLinks::fiveTasksDone() {
    if (const PresentCounter& counter = presentCounter()) counter();
}
