// Starts the consent service, has it ask the player when it must, and applies the answer. The
// game's start-up waits for the end of that, so every path ends, a failed start too.
#pragma once

#include <functional>
#include "platform/core/events/event.h"
#include "platform/services/consent/consent_service.h"

namespace tessary::playercentre {

enum class CmpInitializationState { NotInitialized, Initializing, Initialized, Failed };

class IConsentApi : public Owner {
 public:
  CmpInitializationState CmpInitState() const { return _state; }

  virtual void StartConsentSdk(bool abTesting) = 0;
  virtual void ApplyConsent(const std::vector<ServiceConsent>& consents) = 0;
  virtual void ShowFirstLayer() = 0;
  virtual void EnableEssentialServices() = 0;

  Event<bool> OnAttributionConsentChanged;
  // Again after every later choice.
  Event<> OnConsentFlowCompleted;

 protected:
  CmpInitializationState _state = CmpInitializationState::NotInitialized;
};

class ConsentApi final : public IConsentApi {
 public:
  explicit ConsentApi(IConsentService& service) : _service(service) {}

  void StartConsentSdk(bool abTesting) override { Start(abTesting).Forget(); }
  void ApplyConsent(const std::vector<ServiceConsent>& consents) override;
  void ShowFirstLayer() override { Ask().Forget(); }
  void EnableEssentialServices() override;

 private:
  Task<> Start(bool abTesting);
  Task<> Ask();
  bool IsInConsentTest() const;
  void CompleteWithoutAsking(bool attribution);
  void PublishAttributionConsentChanged(bool given);
  void Complete();

  IConsentService& _service;
};

// For a platform without a consent service.
class ConsentApiStub final : public IConsentApi {
 public:
  void StartConsentSdk(bool abTesting) override;
  void ApplyConsent(const std::vector<ServiceConsent>&) override { Tell("ApplyConsent"); }
  void ShowFirstLayer() override { Tell("ShowFirstLayer"); }
  void EnableEssentialServices() override { Tell("EnableEssentialServices"); }

 private:
  static void Tell(std::string_view line);
};

}  // namespace tessary::playercentre
