// The clock as a constructor argument, for a class whose time is replaced on its own.
#pragma once

#include "platform/core/time/clock.h"

namespace tessary {

class IDateTime {
 public:
  virtual ~IDateTime() = default;
  virtual DateTime UtcNow() const = 0;
};

class DateTimeCore final : public IDateTime {
 public:
  DateTime UtcNow() const override { return Clock::UtcNow(); }
};

}  // namespace tessary
