// The testers' page of the lives: pick a family, set its count, switch infinite lives on and off.
#pragma once

#include <string>

#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/debug/drop_down_data.h"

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

  // The families by name, the first chosen at the start.
  DropDownData FamilyChoice;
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
