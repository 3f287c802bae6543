#pragma once

#include <functional>

namespace Cindral
{
// Runs step(index) once for every index below count, on up to `threads` threads (the calling thread among them)
// when there are at least `fewest` steps, in order on the calling thread otherwise. Steps must not depend on one
// another. Once a step answers false (or throws), no step that has not begun is started. Answers whether every
// step answered true; the first exception a step threw is thrown again once all threads are done.
//
// For work that mostly waits for the kernel (renames, looks at many files): each call costs that much in a
// virtual machine, and the kernel serves several of them at once.
bool runSteps(int count, int threads, int fewest, const std::function<bool(int)> &step);
} // namespace Cindral
