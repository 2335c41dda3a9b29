/*
 * Shows the terms and passes the player's acceptance on to the privacy manager and to whoever
 * opened the screen. Whether the terms are accepted is not kept here: both the state and the event
 * for it come from the privacy manager.
 */
#include "playercentre/screens/terms_wrapper.h"

#include "platform/engine/assets/engine_fields.h"
#include "playercentre/kol_center.h"
#include "playercentre/settings/kol_center_settings.h"

namespace tessary::playercentre {

void TermsWrapper::Describe(Fields& f) {
  f("OpenTermsButton", _openTermsButton)("AcceptTermsButton", _acceptTermsButton);
}

void TermsWrapper::Awake() {
  _acceptTermsButton->OnClick().Subscribe(*this, &TermsWrapper::Accept);
  _openTermsButton->OnClick().Subscribe(*this, [] {
    KolCenter::TriggerEvent("terms_browser_page_from_popup");
    KolCenterSettings::Instance().OpenTermsPage();
  });
}

// The callback replaces one left from before. Opening with a language alone leaves the held
// callback as it is.
void TermsWrapper::Open(Language language, std::function<void(bool)> termsAcceptanceCallback) {
  Open(language);
  _acceptCallback = std::move(termsAcceptanceCallback);
}

bool TermsWrapper::HasBeenAccepted() const { return PrivacyManager::HasAcceptedTermsOfService(); }

const Event<>& TermsWrapper::OnNeedsAccepting() const {
  return KolCenter::Instance().Privacy().OnTermsOfServiceNeedsAccepting;
}

void TermsWrapper::Accept() {
  // The answer is not waited for, so the callback runs and the screen closes without knowing
  // whether the server agreed.
  KolCenter::Instance().Privacy().AcceptTermsOfService().Forget();
  // Accepting newer terms later in the run must not register the player again.
  if (const auto callback = std::exchange(_acceptCallback, nullptr)) callback(true);
  Close();
}

}  // namespace tessary::playercentre
