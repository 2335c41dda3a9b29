// The reward wheel: eight slices, one of which is drawn by its chance, and a turn of five seconds
// that stops the drawn slice under the pointer. It knows nothing of currencies or adverts; the
// spinner popup builds the slices, pays what was won and asks for the doubling.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/shell/currencies/amount_pairs.h"
#include "device/audio/audio_data.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/component.h"

namespace tessary {
class Animator;
class ClipPlayer;
class ItemView;
class Random;
class RectTransform;
class AnimationClip;
namespace device {
class AudioCenterController;
}
}  // namespace tessary

namespace tessary::spinner {

// One slice as the wheel is handed it. The wheel and its piece share the pair, so that doubling
// changes the amount everywhere.
struct SpinnerData {
  std::shared_ptr<CurrencyModelAmountPair> ResourceAmountPair;
  float PercentageChance = 0;
  tessary::Color Color;
};

class SpinnerPieceObject final : public Component {
 public:
  Task<> Setup(std::shared_ptr<CurrencyModelAmountPair> resourceAmountPair);
  Task<> RefreshHorizontalLayout();
  void PlayGlow();
  void PlayWin();
  // Twice the amount, shown with a small pulse.
  Task<> DoubleReward(CancellationToken cancelToken);

  // Where the won item flies from.
  SceneObject& AnimationTarget() const { return *_animationTarget; }
  const CurrencyModelAmountPair& Reward() const { return *_resourceAmountPair; }

  void Describe(Fields& f) override;

 private:
  Handle<ItemView> _itemView;
  Handle<SceneObject> _animationTarget;
  Handle<ClipPlayer> _animation;
  std::shared_ptr<AnimationClip> _glowAnimClip, _winAnimClip;
  std::shared_ptr<CurrencyModelAmountPair> _resourceAmountPair;
};

// The pointer; it ticks as each pin between two slices passes it.
class SpinnerStopper final : public Component {
 public:
  void Tick();
  void Describe(Fields& f) override;

 private:
  Handle<Animator> _anim;
};

class SpinnerWheel final : public Component {
 public:
  static constexpr int kSlices = 8;
  static constexpr float kSliceAngle = 45;
  static constexpr Seconds kTurnTime = 5s;
  static constexpr Seconds _endDelayAfterDoubleRewardAnims = 0.65s;

  // Refused, with an error line and a crash report, unless there are eight slices whose chances
  // add up to 100.
  void Setup(std::vector<SpinnerData> spinnerData, device::AudioCenterController& audio);
  // Ignored while a turn is under way.
  void Spin();
  Task<> DoubleAllRewards(CancellationToken cancelToken = {});

  // The slice that a draw of 0 to 99 chooses: the first whose chance the rest reaches.
  static int RewardIndexFor(int draw, const std::vector<float>& chances);
  int GetRandomRewardIndex();
  bool IsRareReward(int index) const;
  float GetFinalAngleModifier(bool extremeDistributionOnly);
  // With the slice and the place its item flies from; after a failed turn too, after the error.
  Event<int, SceneObject*> OnSpinnerDone;
  Event<> OnSpinnerError;

  void Describe(Fields& f) override;

 private:
  void OnDestroy() override;
  void CreateWheel();
  Task<> TurnRoutine();
  // The pins between the slices that passed the pointer since the last frame.
  void FeelPins(float fromAngle, float toAngle);

  Handle<RectTransform> _wheelParent;
  std::vector<Handle<SceneObject>> _pieceTemplates;
  device::Sound _spinningAudio;
  Handle<SpinnerStopper> _stopper;
  std::vector<SpinnerData> _spinnerData;
  std::vector<SpinnerPieceObject*> _spinnerPieceObjects;
  std::vector<Handle<SceneObject>> _pieces;
  static constexpr std::array<float, kSlices> _sectorsAngles{-45,  -90,  -135, -180,
                                                             -225, -270, -315, -360};
  static constexpr float _maxAngleAdjustment = -15;
  static constexpr float _minAngleAdjustment = 15;
  float _finalAngle = 0;
  int _rewardIndex = 0;
  bool _isSpinning = false;
  device::AudioCenterController* _audioCenterController = nullptr;
};

}  // namespace tessary::spinner
