/*
 * Picks the language for player centre pages, from the device's locale or the game's current
 * terms, and opens the terms page.
 */
#include "framework/quenby/player_centre/kol_center_system.h"

#include "backend/services/client/i_vantor.h"
#include "backend/services/client/utils.h"
#include "platform/engine/terms/terms.h"
#include "playercentre/settings/kol_center_settings.h"

namespace tessary::quenby {

playercentre::Language DeviceLanguage(vantor::IVantor& vantor) {
  return playercentre::IKolCenter::GetLanguage(vantor.Utils().GetLocale());
}

playercentre::Language PlayerLanguage() {
  return playercentre::IKolCenter::GetLanguage(Terms::Current().Language());
}

// Goes through the settings singleton instead of _kolCenter and passes no language, unlike the
// other pages.
void KolCenterSystem::ShowTermsOfService() {
  playercentre::KolCenterSettings::Instance().OpenTermsPage();
}

}  // namespace tessary::quenby
