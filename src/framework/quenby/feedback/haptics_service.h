// The framework's haptics for action graphs. Nobody waits for a pulse.
#pragma once

#include <string>

#include "device/haptics/haptics_controller.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

class HapticsService final : public SystemService<device::IHapticsSystem> {};

class TriggerHapticsAction : public ViewAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  Task<> Execute(Context context) override;

 private:
  device::HapticsType _hapticsType = device::HapticsType::Light;
};

class TriggerHapticRepeatOverTime : public ViewAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  Task<> Execute(Context context) override;

 private:
  device::HapticsType _hapticType = device::HapticsType::Light;
  Seconds _tickInterval{};
};

// Ends after its delay, as the sequence starts.
class TriggerHapticsSequence : public ViewAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  Task<> Execute(Context context) override;

 private:
  std::string _sequenceKey;
};

}  // namespace tessary::quenby
