// Opens the pages of the player centre in the player's language.
#pragma once

#include "framework/quenby/player_centre/kol_center_service.h"
#include "playercentre/i_kol_center.h"

namespace tessary::vantor {
class IVantor;
}

namespace tessary::quenby {

playercentre::Language DeviceLanguage(vantor::IVantor& vantor);
// The language that the game speaks: the player's choice, or the device's until there is one.
playercentre::Language PlayerLanguage();

class KolCenterSystem final : public IKolCenterSystem {
 public:
  explicit KolCenterSystem(playercentre::IKolCenter& kolCenter) : _kolCenter(kolCenter) {}

  void ShowHelpCenter() override { _kolCenter.HelpCenter().Open(PlayerLanguage()); }
  void ShowDataManagement() override { _kolCenter.DataManagement().Open(PlayerLanguage()); }
  void ShowLicenses() override { _kolCenter.Licenses().Open(PlayerLanguage()); }
  void ShowTermsOfService() override;

 private:
  playercentre::IKolCenter& _kolCenter;
};

}  // namespace tessary::quenby
