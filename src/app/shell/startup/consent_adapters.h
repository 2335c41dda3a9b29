// What ties the start-up to the player centre: consent, the terms and the tracking prompt.
#pragma once

#include "foundation/scopes/initialization_adapter.h"
#include "foundation/screens/loading_screen.h"
#include "playercentre/i_kol_center.h"

namespace tessary::vantor {
class IVantor;
}

namespace tessary {

class WaitForCMPInitializationAdapter final : public InitializationAdapter {
 public:
  explicit WaitForCMPInitializationAdapter(playercentre::IKolCenter& kolCenter)
      : _kolCenter(kolCenter) {}
  Task<> Initialize() override;

 private:
  playercentre::IKolCenter& _kolCenter;
};

// Until its own step, takes the loading screen away while the terms are shown.
class TermsOfServiceInitializationAdapter final : public InitializationAdapter, public IDisposable {
 public:
  TermsOfServiceInitializationAdapter(playercentre::IKolCenter& kolCenter,
                                      ILoadingScreenController& screen);
  Task<> Initialize() override { return {}; }
  // The subscriptions end with the adapter, which being disposable brings about.
  void Dispose() override {}
};

// Shows the tracking prompt if it is due, and waits for any answer.
class TrackingRequestInitializationAdapter : public InitializationAdapter {
 public:
  TrackingRequestInitializationAdapter(playercentre::IKolCenter& kolCenter, vantor::IVantor& vantor)
      : _kolCenter(kolCenter), _vantor(vantor) {}
  Task<> Initialize() override;

 private:
  playercentre::IKolCenter& _kolCenter;
  vantor::IVantor& _vantor;
};

using AppTrackingInitializationAdapter = TrackingRequestInitializationAdapter;

// Opens the terms whenever the server says that they need accepting.
class TermsOfServiceController final : public Owner {
 public:
  TermsOfServiceController(playercentre::IKolCenter& kolCenter, vantor::IVantor& vantor);
};

}  // namespace tessary
