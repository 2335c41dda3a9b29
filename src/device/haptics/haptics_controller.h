// The UI framework's haptics: single, delayed and repeated pulses and the sequences of the asset
// "HapticsLibrary". Its switch is read when an operation starts, and all times are game time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/haptics/haptics_sequence.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/async/task.h"
#include "platform/services/haptics/haptic_device.h"

namespace tessary::device {

// For components that let animations drive the haptics.
class IAnimationHapticPlayer {
 public:
  virtual ~IAnimationHapticPlayer() = default;
  virtual void TriggerHapticSequence(const std::string& hapticSequenceName) = 0;
  virtual void TriggerHaptic(HapticsType hapticType) = 0;
};

class IHapticsSystem {
 public:
  virtual ~IHapticsSystem() = default;

  virtual void TriggerHaptic(HapticsType hapticType) = 0;
  virtual Task<> TriggerHapticSequence(std::string hapticSequenceKey,
                                       CancellationToken token = {}) = 0;
  virtual Task<> TriggerHapticDelayed(HapticsType hapticType, Seconds delay,
                                      CancellationToken token = {}) = 0;
  // After `delay`, a pulse at the end of every `tick` until `time` is used up.
  virtual Task<> TriggerHapticRepeatOverTime(HapticsType hapticType, Seconds time, Seconds tick,
                                             Seconds delay, CancellationToken token = {}) = 0;
  virtual std::vector<std::string> GetAllSequenceNames() const = 0;
};

class IHapticsController : public IHapticsSystem {
 public:
  virtual bool IsEnabled() const = 0;
  virtual void SetHapticsEnabled(bool isOn) = 0;
};

class HapticsController : public IHapticsController, public Owner {
 public:
  explicit HapticsController(IHapticDevice& device);

  bool IsEnabled() const override { return _isHapticEnabled; }
  void SetHapticsEnabled(bool isOn) override { _isHapticEnabled = isOn; }

  void TriggerHaptic(HapticsType hapticType) override;
  Task<> TriggerHapticSequence(std::string hapticSequenceKey,
                               CancellationToken token = {}) override;
  Task<> TriggerHapticDelayed(HapticsType hapticType, Seconds delay,
                              CancellationToken token = {}) override;
  Task<> TriggerHapticRepeatOverTime(HapticsType hapticType, Seconds time, Seconds tick,
                                     Seconds delay, CancellationToken token = {}) override;
  std::vector<std::string> GetAllSequenceNames() const override;

 private:
  const HapticsSequence* GetHapticSequence(const std::string& hapticSequenceKey) const;
  Task<> HapticSequenceRoutine(std::vector<HapticKeyframe> keyframes, CancellationToken token);

  IHapticDevice& _device;
  std::shared_ptr<HapticLibraryAsset> _hapticLibrary;
  bool _isHapticEnabled = true;
};

namespace HapticsUtil {

// Medium gives the device's heavy pulse and Heavy its medium one.
void Trigger(IHapticDevice& device, HapticsType hapticType);

}  // namespace HapticsUtil
}  // namespace tessary::device
