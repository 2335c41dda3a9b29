/*
 * Runs each routine under an owner of its own, so that ending the owner stops the routine. A
 * Runner kept by the world holds these owners, and a map files some of them under a key. The free
 * functions reach it through Runner::Current() and do nothing when that gives null.
 */
#include "foundation/motor/routine_runner.h"

#include <map>
#include <utility>
#include <vector>

#include "foundation/logging/log_switches.h"
#include "platform/core/lifetime/owned.h"
#include "platform/core/log/log.h"
#include "platform/engine/scene/world.h"

namespace tessary::RoutineRunner {
namespace {

void Note(const std::string& message) {
  if constexpr (kCoreLogs) Log::Info("[RoutineRunner] " + message);
}

struct Runner : Owner {
  Runner() {
    Note("<color=#00FF00>Ready</color>");
    World::Current().Ending.Subscribe(*this, [this] {
      // Ends first, so that Current() already gives null to anything that tries to start a routine
      // while the others are being stopped.
      EndLifetime();
      StopRoutines();
      Note("Disposed");
    });
  }

  // Null once the world is ending.
  static Runner* Current() {
    Runner* runner = World::Exists() ? &World::Current().System<Runner>() : nullptr;
    return runner && runner->IsAlive() ? runner : nullptr;
  }

  Handle<Owner> Start(const Routine& routine) {
    // Finished owners stay in the list until the next start clears them out.
    std::erase_if(Owners, [](const Owned<Owner>& owner) { return !owner->IsAlive(); });
    const Handle<Owner> owner = *Owners.emplace_back(MakeOwned<Owner>());
    // Ending the owner on completion is what turns the caller's handle false.
    routine(*owner).Finally(*this, [owner] { End(owner); }).Forget();
    return owner;
  }

  void StopKey(const std::string& key) {
    // The entry leaves the map before its routine ends, so code that runs during the ending no
    // longer finds the key.
    const auto filed = Running.extract(key);
    if (!filed) return;
    Note("Stopping " + key);
    End(filed.mapped());
    Note("Removed from running list " + key);
  }

  void StopRoutines() {
    Running.clear();
    // The list is moved out before its owners are destroyed, so a routine started during their
    // destruction goes into a fresh list.
    std::exchange(Owners, {});
  }

  static void End(const Handle<Owner>& owner) {
    if (owner) owner->EndLifetime();
  }

  std::vector<Owned<Owner>> Owners;
  std::map<std::string, Handle<Owner>> Running;
};

}  // namespace

Handle<Owner> Run(const Routine& routine) {
  Runner* runner = Runner::Current();
  if (!runner) return {};
  Note("Running a routine");
  return runner->Start(routine);
}

Handle<Owner> Run(const Routine& routine, const std::string& key) {
  Runner* runner = Runner::Current();
  if (!runner) return {};
  if (IsRunning(key)) Note("Already running " + key);
  // The old routine is stopped before the new one starts, so the two never overlap under one key.
  runner->StopKey(key);
  const Handle<Owner> owner = runner->Start(routine);
  Note("Added to running list " + key);
  // Filed after Start returns, so a routine that finishes at once is still filed.
  runner->Running[key] = owner;
  Note("Running " + key);
  return owner;
}

void Stop(const std::string& key) {
  if (Runner* runner = Runner::Current()) {
    Note("Stop " + key);
    runner->StopKey(key);
  }
}

bool IsRunning(const std::string& key) {
  const Runner* runner = Runner::Current();
  return runner && runner->Running.contains(key);
}

void StopAll() {
  if (Runner* runner = Runner::Current()) {
    Note("Stop ALL");
    runner->StopRoutines();
  }
}

}  // namespace tessary::RoutineRunner
