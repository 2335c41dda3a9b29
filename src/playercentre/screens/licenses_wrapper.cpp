/*
 * Shows the licence text from the settings with a button to close it.
 */
#include "playercentre/screens/licenses_wrapper.h"

#include "platform/engine/assets/engine_fields.h"
#include "playercentre/settings/kol_center_settings.h"

namespace tessary::playercentre {

void LicensesWrapper::Describe(Fields& f) {
  f("LicensesBody", _licensesBody)("CloseButton", _closeButton);
}

void LicensesWrapper::Awake() {
  _closeButton->OnClick().Subscribe(*this, [this] { Close(); });
  // The text is put together from its files here, and not again at each opening.
  _licensesBody->SetText(KolCenterSettings::Instance().LicensesText());
}

}  // namespace tessary::playercentre
