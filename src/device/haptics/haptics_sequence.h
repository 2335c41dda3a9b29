// Authored patterns of pulses, and the library that holds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/data/enum_names.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/assets/asset.h"

namespace tessary::device {

enum class HapticsType { Light, Medium, Heavy };
// The values are listed a second time here, so a new one has to be added to both lines.
TESSARY_ENUM(HapticsType, Light, Medium, Heavy)

struct HapticKeyframe {
  void Describe(Fields& f);

  HapticsType HapticType = HapticsType::Light;
  Seconds Time{};
};

class HapticsSequence : public Asset {
 public:
  void Describe(Fields& f) override;

  // The key is the asset's own name, so renaming the asset changes it.
  const std::string& Key() const { return AssetName(); }

  std::vector<HapticKeyframe> Keyframes;  // In any order.
};

class HapticLibraryAsset : public Asset {
 public:
  void Describe(Fields& f) override;

  // Ownership is shared: a sequence lives on while another holder keeps it.
  std::vector<std::shared_ptr<HapticsSequence>> HapticEntries;
};

}  // namespace tessary::device
