// The track that should be playing. Screens set it and a widget follows it, across scene changes.
#pragma once

#include "device/audio/audio_data.h"
#include "platform/core/events/event.h"

namespace tessary::device {

class BackgroundMusicSystem {
 public:
  const Sound& CurrentAudioData() const { return _currentAudioData; }

  // Raises the event for the same track, too.
  void SetNewBackgroundMusic(Sound audioData) {
    _currentAudioData = std::move(audioData);
    OnBackgroundMusicUpdated.Raise();
  }

  Event<> OnBackgroundMusicUpdated;

 private:
  Sound _currentAudioData;
};

}  // namespace tessary::device
