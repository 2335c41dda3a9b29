#include "playercentre/consent/consent_api.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/text/format.h"

namespace tessary::playercentre {

namespace {

constexpr std::string_view kTag = "ConsentApi";

}  // namespace

Task<> ConsentApi::Start(bool abTesting) {
  _state = CmpInitializationState::Initializing;
  CoreLogger::Log("Starting the consent service", kTag);
  ConsentReadyStatus status;
  try {
    status = co_await _service.Initialize();
  } catch (const std::exception& error) {
    // The flow completes even so: the game's start waits for it, and a consent service that
    // cannot start must not keep the player out of the game. Nothing is consented to.
    _state = CmpInitializationState::Failed;
    CoreLogger::Log(fmt::format("{}init error: {}", abTesting ? "AB tests " : "", error.what()),
                    kTag);
    co_return CompleteWithoutAsking(false);
  }

  _state = CmpInitializationState::Initialized;
  if (abTesting && !IsInConsentTest()) co_return CompleteWithoutAsking(true);
  CoreLogger::Log(fmt::format("shouldCollectConsent: {}", status.ShouldCollectConsent), kTag);
  status.ShouldCollectConsent ? ShowFirstLayer() : ApplyConsent(status.Consents);
}

bool ConsentApi::IsInConsentTest() const {
  const std::string variant = _service.GetAbTestingVariant();
  CoreLogger::Log("VariantName: " + variant, kTag);
  const bool selected = variant == "variantA" || variant == "variantB";
  CoreLogger::LogWarning(selected ? variant + " selected (with %20 probability)"
                                  : "No variant selected: the consent service is skipped",
                         kTag);
  return selected;
}

Task<> ConsentApi::Ask() {
  const ConsentResponse response = co_await _service.ShowFirstLayer();
  ApplyConsent(response.Consents);
  CoreLogger::LogWarning(Format("User Interaction: {0}", response.UserInteraction), kTag);
}

void ConsentApi::ApplyConsent(const std::vector<ServiceConsent>& consents) {
  CoreLogger::LogWarning("Kol center ApplyConsent", kTag);
  EnableEssentialServices();
  for (const ServiceConsent& consent : consents) {
    CoreLogger::Log(Format("| templateId: {0} | status: {1} | dataProcessor: {2} | version: {3} | "
                           "isEssential: {4}",
                           consent.TemplateId, consent.Status, consent.DataProcessor,
                           consent.Version, consent.IsEssential),
                    kTag);
  }
  for (const ServiceConsent& consent : consents) {
    if (consent.TemplateId == kAttributionTemplateId) {
      PublishAttributionConsentChanged(consent.Status);
    } else {
      CoreLogger::LogWarning("Service not found: " + consent.TemplateId, kTag);
    }
  }
  Complete();
}

void ConsentApi::EnableEssentialServices() {
  CoreLogger::Log("Enabling the essential services, analytics among them", kTag);
}

void ConsentApi::CompleteWithoutAsking(bool attribution) {
  EnableEssentialServices();
  PublishAttributionConsentChanged(attribution);
  Complete();
}

void ConsentApi::PublishAttributionConsentChanged(bool given) {
  CoreLogger::Log(Format("Consent to attribution: {0}", given));
  OnAttributionConsentChanged.Raise(given);
}

void ConsentApi::Complete() {
  CoreLogger::LogWarning("Kol center OnConsentFlowCompleted", kTag);
  OnConsentFlowCompleted.Raise();
}

void ConsentApiStub::StartConsentSdk(bool abTesting) {
  _state = CmpInitializationState::Initialized;
  Tell(Format("StartConsentSdk with A/B Testing: {0}", abTesting));
  // With no service there is nothing to ask, and the game's start waits for the flow.
  OnConsentFlowCompleted.Raise();
}

void ConsentApiStub::Tell(std::string_view line) { CoreLogger::Log(line, "ConsentApiStub"); }

}  // namespace tessary::playercentre
