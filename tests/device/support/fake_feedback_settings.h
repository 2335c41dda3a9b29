// The player's switches, for tests of anything that sounds or vibrates.
#pragma once

#include "device/feedback_settings.h"

namespace tessary::device {

class FakeFeedbackSettings final : public IFeedbackSettings {
 public:
  bool SfxEnabled() const override { return Sfx; }
  bool MusicEnabled() const override { return Music; }
  bool HapticFeedbackEnabled() const override { return Haptics; }

  bool Sfx = true;
  bool Music = true;
  bool Haptics = true;
};

}  // namespace tessary::device
