// The coin-drop board: a coin slides to and fro along the top until the player drops it; then the
// physics takes it through the pegs into one of the slots. A coin that stays slow for too long is
// nudged upward so that it cannot stick on a peg. The board knows nothing of friends or rewards.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "device/audio/audio_data.h"
#include "features/social/arcade/coin_drop_slot_model.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/async/task.h"
#include "platform/core/data/enum_names.h"
#include "platform/engine/math/vector.h"
#include "platform/engine/scene/component.h"

namespace tessary {
class RigidBody2D;
}  // namespace tessary

namespace tessary::quenby {
class AudioService;
}  // namespace tessary::quenby

namespace tessary::social {

class CoinDropSlot;
class CoinObject;

class CoinDropSystem final : public Component {
 public:
  enum class MovementDirection { Left, Right };

  // A new coin on a board that shows these slots; the coin starts moving.
  void Setup(const std::vector<std::shared_ptr<CoinDropSlotModel>>& slotVisuals);
  // Lets the moving coin fall. A second tap does nothing.
  void DropCoin();
  void DisableApplyForce();
  // A slot asks before it reports a landing: each coin lands once, in the first slot it enters.
  bool ClaimLanding() { return !std::exchange(_coinLanded, true); }

  // Null before the first set-up.
  CoinObject* Coin() const { return _coinObject ? &*_coinObject : nullptr; }
  const std::vector<Handle<CoinDropSlot>>& Slots() const { return _coinDropSlots; }

  void Describe(Fields& f) override;

 private:
  void OnDestroy() override;

  void SetupCoin();
  void SetupSlots(const std::vector<std::shared_ptr<CoinDropSlotModel>>& slotVisuals);
  void SetupCancellationTokens();
  Task<> MoveCoinAsync(CancellationToken token);
  static MovementDirection GetStartDirection();
  Vec3 GetStartTargetPosition(MovementDirection direction) const;
  void UpdateDirectionIfNeeded(Vec3 coinPosition, MovementDirection& direction, Vec3& target) const;
  void SetCoinPosition(Vec3 coinPosition, Vec3 target);
  Task<> ApplyForceIfSlowAsync(CancellationToken token);
  bool VelocityIsBelowThreshold(Vec3 current, Vec3 last) const;
  bool TryApplyForce(float& timeMovingSlow);
  Vec2 GetPushForce() const;
  void Play(const device::Sound& sound) const;

  std::vector<Handle<CoinDropSlot>> _coinDropSlots;
  Handle<CoinObject> _coinTemplate;
  Handle<SceneObject> _coinParent;
  Handle<SceneObject> _dropBorderLeft, _dropBorderRight;
  int _gravityScale = 180;
  int _movementSpeed = 650;
  std::shared_ptr<quenby::AudioService> _audioService;
  device::Sound _coinSpawnAudioData;
  device::Sound _dropCoinAudioData;
  Handle<CoinObject> _coinObject;
  Handle<RigidBody2D> _coinObjectRigidBody;
  float _pushIfSlowForSeconds = 5.0f;
  float _slowVelocityThreshold = 50.0f;
  float _pushStrength = 2250.0f;
  std::optional<CancellationSource> _moveCoinCts;
  std::optional<CancellationSource> _applyForceCts;
  bool _coinLanded = false;
};

}  // namespace tessary::social
