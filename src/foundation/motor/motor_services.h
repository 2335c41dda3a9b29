// The engine vendor's online services behind a seam, and how start-up waits for them.
#pragma once

#include "platform/core/time/seconds.h"
#include "platform/engine/assets/asset.h"
#include "platform/services/online/online_services.h"

namespace tessary {

// Lets start-up code ask for the state and begin initialization without naming the engine's
// service, so a test can put its own object here.
class IMotorServices {
 public:
  virtual ~IMotorServices() = default;
  virtual ServicesInitializationState State() const = 0;
  virtual Task<> Initialize() = 0;
};

class MotorServices final : public IMotorServices {
 public:
  // Current() is looked up on each call, so this class holds no state of its own.
  ServicesInitializationState State() const override { return OnlineServices::Current().State(); }
  Task<> Initialize() override { return OnlineServices::Current().Initialize(); }
};

// Has no virtual destructor, so an asset must not be deleted through this type.
struct IMotorServicesConfig {
  bool WaitForInitialization = false;
  Seconds RetryDelayInSeconds = 2s;
  Seconds MaxRetryDelayInSeconds = 30s;
};

class MotorServicesConfig final : public Asset, public IMotorServicesConfig {
 public:
  void Describe(Fields& f) override {
    // A setting added to the base must be named here as well to be described with the others.
    f("WaitForInitialization", WaitForInitialization)("RetryDelayInSeconds", RetryDelayInSeconds);
    f("MaxRetryDelayInSeconds", MaxRetryDelayInSeconds);
  }
};

}  // namespace tessary
