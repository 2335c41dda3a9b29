/*
 * Draws a winning slice by its chance and turns the wheel to it. Setup checks the slices and
 * builds their pieces; Spin draws the index and derives the final angle from it, so the result is
 * fixed before anything moves. TurnRoutine then plays the turn, lets the pins be felt as they
 * pass, and reports the index together with the place the reward flies from. A turn that cannot
 * start or breaks off is reported and raises the error event.
 */
#include "features/spinner/wheel/spinner_wheel.h"

#include <cmath>
#include <stdexcept>

#include "app/ui/items/item_view.h"
#include "device/audio/audio_center_controller.h"
#include "device/haptics/haptic_feedback_controller.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/async/waits.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::spinner {
namespace {

constexpr Seconds kPulseUp = 0.2s;
constexpr Seconds kPulseDown = 0.25s;

void Report(const std::string& message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

// The engine's approximate equality of floats.
bool Approximately(float a, float b) {
  // The tolerance grows with the values: around 12.5 it is 0.0000125. The tiny second term keeps
  // it above zero when both are zero.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8);
}

}  // namespace

void SpinnerPieceObject::Describe(Fields& f) {
  f("ItemView", _itemView)("AnimationTarget", _animationTarget)("Animation", _animation);
  f("GlowAnimClip", _glowAnimClip)("WinAnimClip", _winAnimClip);
}

// The pair is shared, not copied, so a later doubling is seen by its other holders too. The task
// ends only after the layout refresh, four frames later.
Task<> SpinnerPieceObject::Setup(std::shared_ptr<CurrencyModelAmountPair> resourceAmountPair) {
  _resourceAmountPair = std::move(resourceAmountPair);
  _itemView->Setup(*_resourceAmountPair);
  co_await RefreshHorizontalLayout();
}

Task<> SpinnerPieceObject::RefreshHorizontalLayout() {
  co_await DelayFrames(2);
  _itemView->Object().SetActive(false);
  co_await DelayFrames(2);
  _itemView->Object().SetActive(true);
}

void SpinnerPieceObject::PlayGlow() {
  if (_animation && _glowAnimClip) _animation->Play(_glowAnimClip).Forget();
}

void SpinnerPieceObject::PlayWin() {
  if (_animation && _winAnimClip) _animation->Play(_winAnimClip).Forget();
}

Task<> SpinnerPieceObject::DoubleReward(CancellationToken cancelToken) {
  PlayGlow();
  // Doubled before the first wait, so a cancellation cuts short only the animation, never the
  // amount.
  _resourceAmountPair->Amount *= 2;
  _itemView->Setup(*_resourceAmountPair);
  if (Text* text = _itemView->GetText()) Tween::Scale(*text, 1.1f, kPulseUp);
  Tween::Scale(_itemView->Object(), 1.15f, kPulseUp);
  co_await Delay(kPulseUp, cancelToken);
  if (cancelToken.IsCancellationRequested()) co_return;
  // The item shrinks first and its text after it, so a piece with text takes 0.2 + 0.25 + 0.25 =
  // 0.7 seconds.
  co_await Tween::Scale(_itemView->Object(), 1.0f, kPulseDown);
  if (Text* text = _itemView->GetText()) co_await Tween::Scale(*text, 1.0f, kPulseDown);
}

void SpinnerStopper::Describe(Fields& f) { f("Anim", _anim); }

void SpinnerStopper::Tick() {
  device::HapticFeedbackController::TriggerFeedbackStatic(device::FeedbackType::Single,
                                                          device::FeedbackStrength::Medium);
  if (_anim) _anim->SetTrigger("play");
}

void SpinnerWheel::Describe(Fields& f) {
  f("WheelParent", _wheelParent)("PieceTemplates", _pieceTemplates);
  f("SpinningAudio", _spinningAudio)("Stopper", _stopper);
}

void SpinnerWheel::Setup(std::vector<SpinnerData> spinnerData,
                         device::AudioCenterController& audio) {
  _spinnerData = std::move(spinnerData);
  _audioCenterController = &audio;
  // Refused data builds no pieces. On a first setup the wheel then stays empty, and Spin answers
  // with the error event.
  if (_spinnerData.size() != kSlices) {
    return Report(
        Format("SpinnerData list must be of size 8. Currently of size {0}", _spinnerData.size()));
  }
  float sum = 0;
  for (const SpinnerData& slice : _spinnerData) sum += slice.PercentageChance;
  // Leaves room for rounding, about 0.0001 at 100: eight chances of 12.5 pass, while a sum of 99.9
  // is refused.
  if (std::abs(100 - sum) >= 0.000001f * std::max(std::abs(sum), 100.0f)) {
    return Report("Percentage does not equal 100.");
  }
  CreateWheel();
}

void SpinnerWheel::CreateWheel() {
  for (const Handle<SceneObject>& piece : _pieces) {
    if (piece) piece->Destroy();
  }
  _pieces.clear();
  _spinnerPieceObjects.clear();
  for (int i = 0; i < kSlices; ++i) {
    if (_pieceTemplates.empty()) break;
    // Templates are used in turn: with two of them, pieces 0, 2, 4 and 6 come from the first.
    // Without templates no piece is made.
    const Handle<SceneObject>& original = _pieceTemplates[i % _pieceTemplates.size()];
    SceneObject& piece = original->Clone(&_wheelParent->Object());
    piece.SetName("Piece" + std::to_string(i + 1));
    piece.SetActive(true);
    piece.GetTransform().SetLocalPosition(Vec3{0});
    // The first piece lies one slice before zero and the second at zero. FeelPins reckons with the
    // same shift, so the two must change together.
    piece.GetTransform().SetLocalRotation(-kSliceAngle + kSliceAngle * static_cast<float>(i));
    auto& pieceObject = piece.RequireComponent<SpinnerPieceObject>();
    pieceObject.Setup(_spinnerData[i].ResourceAmountPair).Forget();
    _spinnerPieceObjects.push_back(&pieceObject);
    _pieces.emplace_back(piece);
  }
}

// Walks along the chances, taking each off the draw until the rest fits. With chances 10, 0 and
// 90, a draw of 9 gives slice 0; a draw of 10 leaves 0, passes the empty slice and gives slice 2.
int SpinnerWheel::RewardIndexFor(int draw, const std::vector<float>& chances) {
  float left = static_cast<float>(draw);
  for (int i = 0; i < static_cast<int>(chances.size()); ++i) {
    // Strictly less: a slice of no chance never wins, and the last one keeps its share.
    if (left < chances[i]) return i;
    left -= chances[i];
  }
  return 0;
}

int SpinnerWheel::GetRandomRewardIndex() {
  Random& random = Random::Shared();
  std::vector<float> chances;
  for (const SpinnerData& slice : _spinnerData) chances.push_back(slice.PercentageChance);
  // Kept in the field as well, because the turn and OnDestroy report it later.
  _rewardIndex = RewardIndexFor(random.Range(0, 100), chances);
  return _rewardIndex;
}

// Every slice that shares the lowest chance counts as rare, so with equal chances all of them do.
bool SpinnerWheel::IsRareReward(int index) const {
  float lowest = 100;
  for (const SpinnerData& slice : _spinnerData) lowest = std::min(lowest, slice.PercentageChance);
  return Approximately(_spinnerData.at(index).PercentageChance, lowest);
}

// A rare slice always stops at one of the two limits of the adjustment; the others do so about
// half the time and otherwise stop anywhere between them.
float SpinnerWheel::GetFinalAngleModifier(bool extremeDistributionOnly) {
  Random& random = Random::Shared();
  if (extremeDistributionOnly || random.Value() > 0.5f) {
    return random.Range(0, 2) == 1 ? _maxAngleAdjustment : _minAngleAdjustment;
  }
  return random.Range(_maxAngleAdjustment, _minAngleAdjustment);
}

void SpinnerWheel::Spin() {
  if (_isSpinning) return;
  try {
    if (_spinnerPieceObjects.size() != kSlices) throw std::logic_error("The wheel has no pieces");
    Random& random = Random::Shared();
    const int turns = random.Range(5, 7);
    const int index = GetRandomRewardIndex();
    const float sector = _sectorsAngles.at(index);
    const bool rare = IsRareReward(index);
    // Whole rounds backwards that end on the slice's sector. With 5 turns, a sector of 90 and no
    // adjustment this is -(1800 - 90) = -1710, which is the same place as 90.
    _finalAngle = GetFinalAngleModifier(rare) - (static_cast<float>(turns) * 360 - sector);
    TurnRoutine().Forget();
  } catch (const std::exception& failure) {
    Report(failure.what());
    OnSpinnerError.Raise();
  }
}

Task<> SpinnerWheel::TurnRoutine() {
  SceneObject* anchor = &_spinnerPieceObjects.at(_rewardIndex)->AnimationTarget();
  _isSpinning = true;
  try {
    if (_audioCenterController && _spinningAudio) _audioCenterController->PlayAudio(_spinningAudio);
    RectTransform& wheel = *_wheelParent;
    // The same place, so that every turn makes all its rounds whatever the last one left.
    float angle = std::fmod(wheel.LocalRotation(), 360.0f);
    wheel.SetLocalRotation(angle);
    // The tween takes a difference, so the current angle is subtracted to end on the final one:
    // from -270 to -1710 it turns by -1440.
    Tween::RotateBy(wheel, _finalAngle - angle, kTurnTime).With(Ease::OutQuart);
    // Follows the tween by the clock for the same length of time, comparing the angle of each
    // frame with the last.
    for (Seconds turned{}; turned < kTurnTime; turned += MainLoop::Current().DeltaTime()) {
      co_await NextFrame();
      const float now = wheel.LocalRotation();
      FeelPins(angle, now);
      angle = now;
    }
    _spinnerPieceObjects.at(_rewardIndex)->PlayWin();
  } catch (const OperationCanceled&) {
    throw;
  } catch (const std::exception& failure) {
    Report(std::string("Exception in SpinnerWheel TurnRoutine: ") + failure.what());
    OnSpinnerError.Raise();
  }
  // Lowered before the event, so that a listener may start the next spin. A turn that failed also
  // comes here and raises the done event after the error.
  _isSpinning = false;
  OnSpinnerDone.Raise(_rewardIndex, anchor);
}

void SpinnerWheel::FeelPins(float fromAngle, float toAngle) {
  // The pins lie on the slices' edges, half a slice from each centre; the pointer sits at -90.
  const auto pinsBefore = [](float angle) {
    return std::floor((angle + 90 - kSliceAngle / 2) / kSliceAngle);
  };
  // Several pins passed within one frame give a single tick. With slices of 45 degrees, going from
  // -60 to -70 crosses the pin at -67.5, and slice 1 glows.
  if (pinsBefore(fromAngle) == pinsBefore(toAngle)) return;
  if (_stopper) _stopper->Tick();
  const float underPointer = -90 - toAngle;
  const int slice =
      static_cast<int>(std::lround((underPointer + kSliceAngle) / kSliceAngle)) % kSlices;
  // The remainder can be negative in C++; with eight slices, -3 becomes 5.
  if (!_spinnerPieceObjects.empty())
    _spinnerPieceObjects.at((slice + kSlices) % kSlices)->PlayGlow();
}

Task<> SpinnerWheel::DoubleAllRewards(CancellationToken cancelToken) {
  if (_spinnerPieceObjects.empty()) co_return;
  try {
    for (auto piece = _spinnerPieceObjects.rbegin(); piece != _spinnerPieceObjects.rend(); ++piece)
      (*piece)->DoubleReward(cancelToken).Forget();
    // The pieces animate side by side, and the task waits for this fixed delay, not for them. A
    // cancellation ends it quietly.
    co_await Delay(_endDelayAfterDoubleRewardAnims, cancelToken);
  } catch (const OperationCanceled&) {
  } catch (const std::exception& failure) {
    Report(failure.what());
  }
}

void SpinnerWheel::OnDestroy() {
  if (_audioCenterController && _spinningAudio) _audioCenterController->StopAudio(_spinningAudio);
  if (_wheelParent) Tween::KillAll(*_wheelParent);
  // A wheel at rest owes nobody a result. During a turn the listeners still get the error and then
  // the index, with null because the winning piece goes too.
  if (!_isSpinning) return;
  // The turn's task ends with the wheel: say so as the turn itself would have.
  _isSpinning = false;
  Report("Exception in SpinnerWheel TurnRoutine: the wheel was destroyed");
  OnSpinnerError.Raise();
  OnSpinnerDone.Raise(_rewardIndex, nullptr);
}

}  // namespace tessary::spinner
