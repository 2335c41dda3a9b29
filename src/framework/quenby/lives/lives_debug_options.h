// The testers' page of the lives: pick a family, set its count, switch infinite lives on and off.
#pragma once

#include <string>

#include "framework/quenby/debug/debug_system.h"

namespace tessary::quenby {

class LivesSystem;

class LivesDebugOptions final : public IDebugOptions, public Owner {
 public:
  explicit LivesDebugOptions(LivesSystem& livesSystem);

  void DescribeOptions(Fields& f) override;
  std::optional<ExtraSystemInfo> GetSystemInfo() override;

  const std::string& Family() const { return _family; }
  // Unknown names are ignored.
  void SetFamily(const std::string& family);
  int Lives() const;
  // Adds or spends lives until the count is `lives`.
  void SetLives(int lives);
  bool Infinite() const;
  void SetInfinite(bool infinite);

 private:
  LivesSystem& _livesSystem;
  std::string _family;
};

}  // namespace tessary::quenby
