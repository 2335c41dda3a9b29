/*
 * Asks the player one yes-or-no question and keeps the answer in the preferences. Initialize
 * reports whether an answer is still needed, ShowFirstLayer gets one and stores it, and both
 * describe it as a consent list with a single entry.
 */
#include "platform/services/consent/desktop_consent_service.h"

#include "platform/core/async/waits.h"
#include "platform/core/files/preferences.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

namespace {

constexpr std::string_view kChoiceKey = "ConsentToAttribution";

std::vector<ServiceConsent> ConsentsFor(bool allowed) {
  return {{std::string(kAttributionTemplateId), allowed, "Install attribution", "1"}};
}

}  // namespace

// Keeps "never asked" apart from "refused": no key gives nullopt, a stored refusal gives false.
std::optional<bool> DesktopConsentService::StoredChoice() {
  const Preferences& preferences = Preferences::Shared();
  if (!preferences.HasKey(kChoiceKey)) return std::nullopt;
  return preferences.GetBool(kChoiceKey);
}

Task<ConsentReadyStatus> DesktopConsentService::Initialize() {
  co_await NextFrame();
  if (FailsToStart) throw std::runtime_error("The consent service is not available");
  const std::optional<bool> choice = StoredChoice();
  // With no stored choice this is {true, not allowed}; after a refusal it is {false, not allowed},
  // so the question is not called for again.
  co_return ConsentReadyStatus{!choice, ConsentsFor(choice.value_or(false))};
}

Task<ConsentResponse> DesktopConsentService::ShowFirstLayer() {
  const Handle<SceneObject> sheet = AssetCatalog::Current().Instantiate("ConsentSheet");
  sheet->KeepAcrossScenes();
  // When the question is opened again, the sheet states the answer now in force.
  if (const std::optional<bool> choice = StoredChoice()) {
    sheet->FindDescendant("Choice")->RequireComponent<Text>().SetTerm(
        *choice ? "consent_is_given" : "consent_is_refused");
  }
  const auto tapOn = [&](std::string_view name) {
    return sheet->FindDescendant(name)->RequireComponent<Button>().Clicked.Next(*sheet);
  };
  // The position in WhenAny decides: 0 is the yes button, 1 the no button. Swapping the two would
  // invert the stored answer.
  const bool allowed = co_await WhenAny(tapOn("ButtonYes"), tapOn("ButtonNo")) == 0;
  Preferences::Shared().SetBool(kChoiceKey, allowed);
  sheet->Destroy();
  co_return ConsentResponse{ConsentsFor(allowed),
                            allowed ? ConsentInteraction::AcceptAll : ConsentInteraction::DenyAll};
}

}  // namespace tessary
