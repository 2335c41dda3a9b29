// The core of the engine vendor's online services, in its desktop form: it has nothing to connect
// to, takes a frame to start, and can be made to fail.
#pragma once

#include "platform/core/async/task.h"

namespace tessary {

enum class ServicesInitializationState { Uninitialized, Initializing, Initialized };

class OnlineServices final : public Owner {
 public:
  static OnlineServices& Current();

  ServicesInitializationState State() const;
  // Callers share the attempt that is running. After a failure it can be called again.
  Task<> Initialize();

  void FailNextAttempts(int count) { _failuresToCome = count; }

 private:
  Task<> Attempt();

  Task<> _attempt = Task<>::Canceled();
  int _failuresToCome = 0;
};

}  // namespace tessary
