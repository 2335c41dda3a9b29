/*
 * Connects start-up with the player centre's consent flow, terms and tracking prompt. The consent
 * and tracking adapters hold their step back until the player centre is done, while the two
 * classes for the terms act through subscriptions made in their constructors and so must be built
 * before the events they listen for.
 */
#include "app/shell/startup/consent_adapters.h"

#include "foundation/logging/core_logger.h"
#include "framework/quenby/player_centre/kol_center_system.h"
#include "platform/core/async/promise.h"
#include "platform/core/async/waits.h"

namespace tessary {

Task<> WaitForCMPInitializationAdapter::Initialize() {
  co_await WaitUntil([this] { return _kolCenter.IsConsentFlowCompleted(); });
}

TermsOfServiceInitializationAdapter::TermsOfServiceInitializationAdapter(
    playercentre::IKolCenter& kolCenter, ILoadingScreenController& screen) {
  // The handlers keep a reference to the screen, which must outlive this adapter.
  kolCenter.TermsOfService().OnOpened.Subscribe(*this, [&screen] { screen.HideLoadingScreen(); });
  kolCenter.TermsOfService().OnClosed.Subscribe(*this, [&screen] { screen.ShowLoadingScreen(); });
}

Task<> TrackingRequestInitializationAdapter::Initialize() {
  const Promise<> answered(*this);
  // Any status resolves the promise, a refusal included, since start-up needs only to know that
  // the prompt is over.
  _kolCenter.Tracking().TryOpen(
      quenby::DeviceLanguage(_vantor),
      [answered](playercentre::AuthorizationStatus) { answered.Resolve(); });
  return answered;
}

TermsOfServiceController::TermsOfServiceController(playercentre::IKolCenter& kolCenter,
                                                   vantor::IVantor& vantor) {
  playercentre::ITerms& terms = kolCenter.TermsOfService();
  terms.OnNeedsAccepting().Subscribe(*this, [&terms, &vantor] {
    CoreLogger::Log("Terms need accepting", "TermsOfServiceController");
    terms.Open(quenby::DeviceLanguage(vantor));
  });
}

}  // namespace tessary
