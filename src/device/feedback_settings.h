// The player's switches for sound, music and haptics. They are kept in the application's user
// state, which the composition binds to this.
#pragma once

#include "platform/core/events/event.h"

namespace tessary::device {

class IFeedbackSettings {
 public:
  virtual ~IFeedbackSettings() = default;

  virtual bool SfxEnabled() const = 0;
  virtual bool MusicEnabled() const = 0;
  virtual bool HapticFeedbackEnabled() const = 0;

  Event<bool> OnSfxEnabledChange;
  Event<bool> OnMusicEnabledChange;
};

}  // namespace tessary::device
