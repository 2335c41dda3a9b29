/*
 * Plays haptics as a single pulse, after a delay, at a steady tick or as a sequence of timed
 * keyframes found by key. Sequences come from a library asset loaded at construction; without it
 * no key is found and the list of names is empty. The enabled flag is read before the first wait
 * and not again, so switching it off does not end a task already waiting.
 */
#include "device/haptics/haptics_controller.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::device {
namespace {

constexpr std::string_view kLibraryKey = "HapticsLibrary";

Seconds WholeMilliseconds(Seconds time) {
  // Drops the fraction of a millisecond: 16.7 ms becomes 16 ms.
  return std::chrono::floor<std::chrono::milliseconds>(time);
}

}  // namespace

void HapticsUtil::Trigger(IHapticDevice& device, HapticsType hapticType) {
  switch (hapticType) {
    case HapticsType::Light:
      return device.Pulse(HapticPulse::Light);
    case HapticsType::Medium:
      return device.Pulse(HapticPulse::Heavy);
    case HapticsType::Heavy:
      return device.Pulse(HapticPulse::Medium);
  }
  // Reached only by a value without a case above, since each case returns.
  throw std::out_of_range("hapticType");
}

HapticsController::HapticsController(IHapticDevice& device) : _device(device) {
  AssetCatalog& assets = AssetCatalog::Current();
  if (assets.Contains(kLibraryKey)) _hapticLibrary = assets.Load<HapticLibraryAsset>(kLibraryKey);
}

void HapticsController::TriggerHaptic(HapticsType hapticType) {
  if (_isHapticEnabled) HapticsUtil::Trigger(_device, hapticType);
}

Task<> HapticsController::TriggerHapticSequence(std::string hapticSequenceKey,
                                                CancellationToken token) {
  const HapticsSequence* sequence = GetHapticSequence(hapticSequenceKey);
  // An unknown key ends the task quietly, with no pulse and no log entry.
  if (_isHapticEnabled && sequence) co_await HapticSequenceRoutine(sequence->Keyframes, token);
}

Task<> HapticsController::HapticSequenceRoutine(std::vector<HapticKeyframe> keyframes,
                                                CancellationToken token) {
  // The loop below only waits forward, so it needs the keyframes in order of time. A stable sort
  // keeps the authored order of those that share a time, and works on this coroutine's own copy.
  std::ranges::stable_sort(keyframes, {}, &HapticKeyframe::Time);
  // Keyframes are timed from this one start and not from each other, so late frames do not add up.
  // Those already due fire in the same frame.
  const Seconds start = MainLoop::Current().Time();
  for (const HapticKeyframe& keyframe : keyframes) {
    while (MainLoop::Current().Time() - start < keyframe.Time) co_await NextFrame(token);
    HapticsUtil::Trigger(_device, keyframe.HapticType);
  }
}

Task<> HapticsController::TriggerHapticDelayed(HapticsType hapticType, Seconds delay,
                                               CancellationToken token) {
  if (!_isHapticEnabled) co_return;
  co_await Delay(WholeMilliseconds(delay), token);
  HapticsUtil::Trigger(_device, hapticType);
}

Task<> HapticsController::TriggerHapticRepeatOverTime(HapticsType hapticType, Seconds time,
                                                      Seconds tick, Seconds delay,
                                                      CancellationToken token) {
  // A tick of zero or less would never bring the loop below to a positive time.
  if (!_isHapticEnabled || tick <= Seconds{}) co_return;
  if (delay > Seconds{}) co_await Delay(delay, token);
  // Each pulse follows its tick: a time of 1 s with a tick of 0.3 s gives four pulses, at about
  // 0.3, 0.6, 0.9 and 1.2 s after the delay.
  for (int pulses = 0; tick * pulses < time; ++pulses) {
    co_await Delay(WholeMilliseconds(tick), token);
    HapticsUtil::Trigger(_device, hapticType);
  }
}

std::vector<std::string> HapticsController::GetAllSequenceNames() const {
  std::vector<std::string> names;
  if (!_hapticLibrary) return names;
  for (const auto& sequence : _hapticLibrary->HapticEntries) {
    if (sequence) names.push_back(sequence->Key());
  }
  return names;
}

const HapticsSequence* HapticsController::GetHapticSequence(
    const std::string& hapticSequenceKey) const {
  if (!_hapticLibrary) return nullptr;
  for (const auto& sequence : _hapticLibrary->HapticEntries) {
    // The first entry wins if a key occurs twice. The library keeps ownership of the sequence
    // returned.
    if (sequence && sequence->Key() == hapticSequenceKey) return sequence.get();
  }
  return nullptr;
}

}  // namespace tessary::device
