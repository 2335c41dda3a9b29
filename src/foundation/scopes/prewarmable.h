// A service that can load what it needs ahead of its first use.
#pragma once

#include "platform/core/async/task.h"

namespace tessary {

class IPrewarmable {
 public:
  virtual ~IPrewarmable() = default;
  virtual Task<> Prewarm() = 0;
};

}  // namespace tessary
