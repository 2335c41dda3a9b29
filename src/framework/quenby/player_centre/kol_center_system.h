// Opens the pages of the player centre in the device's language.
#pragma once

#include "framework/quenby/player_centre/kol_center_service.h"
#include "playercentre/i_kol_center.h"

namespace tessary::vantor {
class IVantor;
}

namespace tessary::quenby {

playercentre::Language DeviceLanguage(vantor::IVantor& vantor);

class KolCenterSystem final : public IKolCenterSystem {
 public:
  KolCenterSystem(playercentre::IKolCenter& kolCenter, vantor::IVantor& vantor)
      : _kolCenter(kolCenter), _vantor(vantor) {}

  void ShowHelpCenter() override { _kolCenter.HelpCenter().Open(DeviceLanguage(_vantor)); }
  void ShowDataManagement() override { _kolCenter.DataManagement().Open(DeviceLanguage(_vantor)); }
  void ShowLicenses() override { _kolCenter.Licenses().Open(DeviceLanguage(_vantor)); }
  void ShowTermsOfService() override;

 private:
  playercentre::IKolCenter& _kolCenter;
  vantor::IVantor& _vantor;
};

}  // namespace tessary::quenby
