/*
 * Turns a coin entering the slot's trigger into a single landing. Setup stores the model and arms
 * the collider; Entered then filters the body, claims the landing from the parent board, settles
 * the coin, disarms the collider and starts the landing actions.
 */
#include "features/social/arcade/coin_drop_slot.h"

#include "features/social/arcade/coin_drop_system.h"
#include "features/social/arcade/coin_object.h"
#include "framework/quenby/feedback/audio_service.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::social {

void CoinDropSlot::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("Collider", _collider)("LandedInSlotAction", _landedInSlotAction);
  f("DataProvider", _dataProvider)("AudioService", _audioService)("AudioData", _audioData);
}

void CoinDropSlot::DidAwake() {
  if (_collider)
    _collider->TriggerEntered.Subscribe(*this, [this](Collider2D& other) { Entered(other); });
}

void CoinDropSlot::Setup(std::shared_ptr<CoinDropSlotModel> model) {
  _model = std::move(model);
  if (_dataProvider) _dataProvider->SetModel(_model);
  // Arms the slot again after Entered switched its collider off.
  if (_collider) _collider->SetEnabled(true);
}

void CoinDropSlot::Entered(Collider2D& other) {
  auto* coin = other.GetComponent<CoinObject>();
  // These tests come before the claim because claiming uses up the board's one landing: a body
  // that is no coin would otherwise block the real one.
  if (!coin || !_collider || !_collider->IsEnabled()) return;
  auto* board = GetComponentInParent<CoinDropSystem>();
  // A slot with no board above it takes the coin without a claim.
  if (board && !board->ClaimLanding()) return;
  coin->EnteredDropSlot();
  _collider->SetEnabled(false);
  if (_audioData && _audioService) _audioService->PlaySound(_audioData);
  if (!_landedInSlotAction.empty())
    quenby::FunctorUtils::ExecuteActions(_landedInSlotAction, GetContext()).Forget();
}

}  // namespace tessary::social
