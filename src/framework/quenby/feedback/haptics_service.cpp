/*
 * Starts haptics from action graphs; apart from the delay before a sequence, the actions end
 * without waiting.
 */
#include "framework/quenby/feedback/haptics_service.h"

#include "platform/core/async/waits.h"

namespace tessary::quenby {

void TriggerHapticsAction::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("HapticsType", _hapticsType);
}

Task<> TriggerHapticsAction::Execute(Context) {
  auto& haptics = DefaultService<HapticsService>().System();
  if (DelaySeconds > 0s) {
    // The haptics system waits out the delay, and Forget lets the action end at once.
    haptics.TriggerHapticDelayed(_hapticsType, DelaySeconds).Forget();
  } else {
    haptics.TriggerHaptic(_hapticsType);
  }
  co_return;
}

void TriggerHapticRepeatOverTime::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("HapticType", _hapticType)("TickInterval", _tickInterval);
}

Task<> TriggerHapticRepeatOverTime::Execute(Context) {
  // The delay goes along as an argument, so the action does not wait it out itself.
  DefaultService<HapticsService>()
      .System()
      .TriggerHapticRepeatOverTime(_hapticType, DurationSeconds, _tickInterval, DelaySeconds)
      .Forget();
  co_return;
}

void TriggerHapticsSequence::Describe(Fields& f) {
  ViewActionBase::Describe(f);
  f("SequenceKey", _sequenceKey);
}

Task<> TriggerHapticsSequence::Execute(Context) {
  // Rounded to whole milliseconds: 0.2504 s waits 250 ms. The service is looked up only
  // afterwards.
  co_await Delay(std::chrono::round<std::chrono::milliseconds>(DelaySeconds));
  DefaultService<HapticsService>().System().TriggerHapticSequence(_sequenceKey).Forget();
}

}  // namespace tessary::quenby
