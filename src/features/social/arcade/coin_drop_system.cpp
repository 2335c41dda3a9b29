/*
 * Runs a coin from spawn to landing. Setup clones the coin, hands the models to the slots, renews
 * both cancellation sources and starts MoveCoinAsync, which slides the coin between the borders
 * frame by frame. DropCoin cancels that slide and makes the body dynamic; the ended slide then
 * starts ApplyForceIfSlowAsync, which checks the speed at each physics step until its own token is
 * cancelled.
 */
#include "features/social/arcade/coin_drop_system.h"

#include <cmath>
#include <exception>

#include "features/social/arcade/coin_drop_slot.h"
#include "features/social/arcade/coin_object.h"
#include "foundation/logging/cdebug.h"
#include "foundation/logging/report_error.h"
#include "framework/quenby/feedback/audio_service.h"
#include "platform/core/async/waits.h"
#include "platform/core/random/random.h"
#include "platform/engine/physics/physics_space.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/rect_transform.h"

namespace tessary::social {
namespace {

// To the nearest whole number, a half to the even one.
float RoundToEven(float value) { return std::nearbyint(value); }

}  // namespace

void CoinDropSystem::Describe(Fields& f) {
  f("CoinDropSlots", _coinDropSlots)("CoinTemplate", _coinTemplate)("CoinParent", _coinParent);
  f("DropBorderLeft", _dropBorderLeft)("DropBorderRight", _dropBorderRight);
  f("GravityScale", _gravityScale)("MovementSpeed", _movementSpeed);
  f("AudioService", _audioService)("CoinSpawnAudioData", _coinSpawnAudioData);
  f("DropCoinAudioData", _dropCoinAudioData)("PushIfSlowForSeconds", _pushIfSlowForSeconds);
  f("SlowVelocityThreshold", _slowVelocityThreshold)("PushStrength", _pushStrength);
}

void CoinDropSystem::Setup(const std::vector<std::shared_ptr<CoinDropSlotModel>>& slotVisuals) {
  // A wrong count is logged but does not stop the set-up. SetupSlots ends at the shorter list, so
  // nine slots with seven models leave the last two slots untouched and not re-armed.
  if (slotVisuals.size() != _coinDropSlots.size()) {
    CDebug::LogError(fmt::format("CoinDrop reward list must be of size {0}. Currently of size {1}",
                                 _coinDropSlots.size(), slotVisuals.size()),
                     this);
  }
  SetupCoin();
  SetupSlots(slotVisuals);
  // The sources must be renewed before MoveCoinAsync takes its token, or the new slide would start
  // with a missing or cancelled one.
  SetupCancellationTokens();
  MoveCoinAsync(_moveCoinCts->Token()).Forget();
}

void CoinDropSystem::SetupCoin() {
  // Only a replacement plays the spawn sound; the first coin appears silently.
  if (_coinObject) {
    _coinObject->Object().Destroy();
    Play(_coinSpawnAudioData);
  }
  CoinObject& coin = Clone(*_coinTemplate, &*_coinParent);
  coin.Object().SetActive(true);
  coin.GetTransform().SetLocalPosition(Vec3{0});
  _coinObject = coin;
  // Opens the claim again, so that one slot can accept the new coin.
  _coinLanded = false;
  _coinObjectRigidBody = coin.Body();
  _coinObjectRigidBody->SetGravityScale(static_cast<float>(_gravityScale));
}

void CoinDropSystem::SetupSlots(
    const std::vector<std::shared_ptr<CoinDropSlotModel>>& slotVisuals) {
  for (std::size_t i = 0; i < _coinDropSlots.size() && i < slotVisuals.size(); ++i)
    _coinDropSlots[i]->Setup(slotVisuals[i]);
}

void CoinDropSystem::SetupCancellationTokens() {
  for (auto* source : {&_moveCoinCts, &_applyForceCts}) {
    // A cancelled source stays cancelled, so each set-up needs fresh ones. The old one is
    // cancelled first, because replacing it does not by itself ask its loop to stop.
    if (*source && !(*source)->IsCancellationRequested()) (*source)->Cancel();
    source->emplace();
  }
}

void CoinDropSystem::DropCoin() {
  // The cancelled source doubles as the mark of a dropped coin, so a repeated call returns before
  // the sound. A call before the first Setup returns here too.
  if (!_moveCoinCts || _moveCoinCts->IsCancellationRequested()) return;
  Play(_dropCoinAudioData);
  // Ends the slide, which would otherwise keep writing the coin's position against the physics.
  _moveCoinCts->Cancel();
  if (_coinObjectRigidBody) _coinObjectRigidBody->SetBodyType(BodyType2D::Dynamic);
}

// Works before the watch begins as well: ApplyForceIfSlowAsync returns at once when its token is
// already cancelled.
void CoinDropSystem::DisableApplyForce() {
  if (_applyForceCts) _applyForceCts->Cancel();
}

void CoinDropSystem::OnDestroy() {
  for (auto* source : {&_moveCoinCts, &_applyForceCts}) {
    if (*source) (*source)->Cancel();
  }
}

Task<> CoinDropSystem::MoveCoinAsync(CancellationToken token) {
  try {
    while (!_coinObject) co_await NextFrame();
    MovementDirection direction = GetStartDirection();
    Vec3 target = GetStartTargetPosition(direction);
    // Direction and target live across frames and change only at a border.
    while (!token.IsCancellationRequested()) {
      const Vec3 position = _coinObject->GetTransform().Position();
      UpdateDirectionIfNeeded(position, direction, target);
      SetCoinPosition(position, target);
      co_await NextFrame();
    }
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("The coin stopped moving: ") + failure.what(), this);
    ReportError(failure.what());
    co_return;
  }
  // Reached only after the slide's token is cancelled; a failure has returned above without
  // starting the watch.
  ApplyForceIfSlowAsync(_applyForceCts ? _applyForceCts->Token() : CancellationToken{}).Forget();
}

CoinDropSystem::MovementDirection CoinDropSystem::GetStartDirection() {
  // The upper bound is excluded, so the draw is 0 or 1 and both directions are equally likely.
  return Random::Shared().Range(0, 2) == 0 ? MovementDirection::Left : MovementDirection::Right;
}

Vec3 CoinDropSystem::GetStartTargetPosition(MovementDirection direction) const {
  const Vec3 coin = _coinObject->GetTransform().Position();
  const auto& border = direction == MovementDirection::Right ? _dropBorderRight : _dropBorderLeft;
  // Only x comes from the border; y and z stay the coin's own, which keeps the slide horizontal.
  return {border->GetTransform().Position().x, coin.y, coin.z};
}

void CoinDropSystem::UpdateDirectionIfNeeded(Vec3 coinPosition, MovementDirection& direction,
                                             Vec3& target) const {
  // Whole numbers are compared so that a small remainder cannot delay the turn: with the left
  // border at -300.4 and the coin at -299.6, both round to -300 and the coin turns right.
  const float left = RoundToEven(_dropBorderLeft->GetTransform().Position().x);
  const float right = RoundToEven(_dropBorderRight->GetTransform().Position().x);
  const float coin = RoundToEven(coinPosition.x);
  if (direction == MovementDirection::Left && left >= coin) {
    direction = MovementDirection::Right;
    target = {right, coinPosition.y, coinPosition.z};
  } else if (direction == MovementDirection::Right && coin >= right) {
    direction = MovementDirection::Left;
    target = {left, coinPosition.y, coinPosition.z};
  }
}

// The speed is in the board's units, whatever the screen's scale.
void CoinDropSystem::SetCoinPosition(Vec3 coinPosition, Vec3 target) {
  const float scale = GetTransform().WorldScale().x;
  // At speed 650, world scale 0.01 and a frame of 0.02 s the step is 650 * 0.01 * 0.02 = 0.13
  // world units. A zero scale counts as 1, so the coin still moves.
  const float step = static_cast<float>(_movementSpeed) * (scale == 0 ? 1 : scale) *
                     static_cast<float>(MainLoop::Current().DeltaTime().count());
  const Vec3 toTarget = target - coinPosition;
  const float distance = glm::length(toTarget);
  // Snaps to the target when the step would reach or pass it. The zero-distance test prevents a
  // division by zero even if a negative scale makes the step negative.
  _coinObject->GetTransform().SetPosition(
      distance <= step || distance == 0 ? target : coinPosition + toTarget / distance * step);
}

Task<> CoinDropSystem::ApplyForceIfSlowAsync(CancellationToken token) {
  if (!_coinObject || token.IsCancellationRequested()) co_return;
  Vec3 last = _coinObject->GetTransform().LocalPosition();
  float slowTime = 0;
  while (!token.IsCancellationRequested()) {
    if (!_coinObject) co_return;
    const Vec3 current = _coinObject->GetTransform().LocalPosition();
    // Slow time must be unbroken: one faster step sets it back to zero. With a 0.02 s physics step
    // and the default 5 s, a nudge takes about 250 slow steps in a row.
    if (VelocityIsBelowThreshold(current, last)) {
      slowTime += static_cast<float>(PhysicsSpace2D::StepLength().count());
      if (slowTime > _pushIfSlowForSeconds) TryApplyForce(slowTime);
    } else {
      slowTime = 0;
    }
    last = current;
    co_await NextPhysicsStep();
  }
}

bool CoinDropSystem::VelocityIsBelowThreshold(Vec3 current, Vec3 last) const {
  // Distance per step becomes speed in local units: 0.8 units in 0.02 s is 40, below the default
  // threshold of 50, while 1.2 units is 60 and counts as moving.
  return glm::length(current - last) / static_cast<float>(PhysicsSpace2D::StepLength().count()) <
         _slowVelocityThreshold;
}

// Resets the caller's timer after a push, so the next push needs a full slow period again. Without
// a body the timer runs on and the push is tried at the next slow step.
bool CoinDropSystem::TryApplyForce(float& timeMovingSlow) {
  if (!_coinObjectRigidBody) return false;
  _coinObjectRigidBody->AddImpulse(GetPushForce());
  timeMovingSlow = 0;
  return true;
}

// The sideways part is drawn in 1001 steps. At the default strength a draw of 0 gives -2250, 500
// gives 0 and 1000 gives 2250, while the upward part is the full 2250 each time.
Vec2 CoinDropSystem::GetPushForce() const {
  // Both ends included.
  const float x =
      -_pushStrength +
      2 * _pushStrength *
          static_cast<float>(Random::Shared().Range(std::int64_t{0}, std::int64_t{1001})) / 1000;
  return {x, _pushStrength};
}

void CoinDropSystem::Play(const device::Sound& sound) const {
  if (_audioService && sound) _audioService->PlaySound(sound);
}

}  // namespace tessary::social
