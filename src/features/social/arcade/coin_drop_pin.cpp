/*
 * Answers a collision on the pin's own collider with a hit animation and a sound; a pin without a
 * collider never reacts.
 */
#include "features/social/arcade/coin_drop_pin.h"

#include "framework/quenby/feedback/audio_service.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::social {

void CoinDropPin::Describe(Fields& f) {
  f("Animation", _animation)("AudioData", _audioData)("AudioService", _audioService);
}

void CoinDropPin::Awake() {
  if (auto* collider = GetComponent<Collider2D>())
    collider->CollisionEntered.Subscribe(*this, [this](Collider2D&) { Hit(); });
}

void CoinDropPin::Hit() {
  // Animation and sound are independent, so either may be unset. The clip is not awaited.
  if (_animation && _animation->Clip) _animation->Play().Forget();
  if (_audioData && _audioService) _audioService->PlaySound(_audioData);
}

}  // namespace tessary::social
