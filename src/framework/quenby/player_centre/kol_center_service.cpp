/*
 * Lets an action open one of four player centre pages: the mode is a described field, and running
 * the action calls the matching method on the default service's system.
 */
#include "framework/quenby/player_centre/kol_center_service.h"

namespace tessary::quenby {

void OpenKolCenterAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("Mode", _mode);
}

Task<> OpenKolCenterAction::Execute(Context /*context*/) {
  IKolCenterSystem& centre = DefaultService<KolCenterService>().System();
  switch (_mode) {
    case OpenMode::HelpCenter:
      centre.ShowHelpCenter();
      break;
    case OpenMode::DataManagement:
      centre.ShowDataManagement();
      break;
    case OpenMode::Licences:
      centre.ShowLicenses();
      break;
    case OpenMode::TermsOfService:
      centre.ShowTermsOfService();
      break;
  }
  return {};
}

}  // namespace tessary::quenby
