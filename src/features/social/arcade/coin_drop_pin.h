// A peg of the coin-drop board: it plays its hit animation and sound whenever a body strikes it.
#pragma once

#include <memory>

#include "device/audio/audio_data.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/physics/collider.h"

namespace tessary::quenby {
class AudioService;
}  // namespace tessary::quenby

namespace tessary::social {

class CoinDropPin final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void Hit();

  Handle<ClipPlayer> _animation;
  device::Sound _audioData;
  std::shared_ptr<quenby::AudioService> _audioService;
};

}  // namespace tessary::social
