// The time system's debug page: the clock's offset in days, hours, minutes and seconds. Each
// setter changes its own part and keeps the others; parts out of range carry over.
#pragma once

#include <optional>

#include "framework/quenby/debug/debug_system.h"

namespace tessary::quenby {

class ITimeSystem;

class TimeSystemDebugOptions final : public IDebugOptions, public Owner {
 public:
  static constexpr std::string_view kCategory = "[Quenby] Time Offset";

  explicit TimeSystemDebugOptions(ITimeSystem& timeSystem) : _timeSystem(timeSystem) {}

  void DescribeOptions(Fields& f) override;
  std::string Category() const override { return std::string(kCategory); }

  void SetOffset(std::optional<int> days, std::optional<int> hours, std::optional<int> minutes,
                 std::optional<int> seconds);

 private:
  ITimeSystem& _timeSystem;
};

}  // namespace tessary::quenby
