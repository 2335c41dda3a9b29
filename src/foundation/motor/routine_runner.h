// Runs tasks for callers that have no owner to give them. They go on across scene changes, until
// they are stopped or the world ends; from then on the runner does nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/core/async/task.h"

namespace tessary::RoutineRunner {

// Starts a task that belongs to the owner it is given.
using Routine = std::function<Task<>(Owner&)>;

// The handle is the routine's owner: false once the routine has finished or been stopped.
Handle<Owner> Run(const Routine& routine);
// Stops whatever was filed under the key before.
Handle<Owner> Run(const Routine& routine, const std::string& key);
void Stop(const std::string& key);
// A key stays filed until it is stopped, even when its routine has finished.
bool IsRunning(const std::string& key);
void StopAll();

}  // namespace tessary::RoutineRunner
