/*
 * Wires the data screen's buttons to the two request views, the consent service and closing, and
 * fills in its texts. Awake makes the subscriptions, while OnEnable sets the texts, so that they
 * follow the language of the latest opening.
 */
#include "playercentre/screens/data_management_wrapper.h"

#include "platform/engine/assets/engine_fields.h"
#include "playercentre/kol_center.h"
#include "playercentre/text/localisation.h"

namespace tessary::playercentre {

void DataManagementWrapper::Describe(Fields& f) {
  f("Title", _title)("Description", _description)("RequestDataButton", _requestDataButton);
  f("RemoveDataButton", _removeDataButton)("PrivacySettingsButton", _privacySettingsButton);
  f("CloseWrapperButton", _closeWrapperButton)("RequestDataView", _requestDataView);
  f("RemoveDataView", _removeDataView);
}

void DataManagementWrapper::Awake() {
  _requestDataButton->OnClick().Subscribe(*this, [this] { _requestDataView->Open(); });
  _removeDataButton->OnClick().Subscribe(*this, [this] { _removeDataView->Open(); });
  _privacySettingsButton->OnClick().Subscribe(
      *this, [] { KolCenter::Instance().Consent().ShowFirstLayer(); });
  _closeWrapperButton->OnClick().Subscribe(*this, [this] { Close(); });
}

// Localised has the right language here because the base's Open tells the centre of it before it
// activates the screen. Setting these texts in Awake would leave them in an earlier language.
void DataManagementWrapper::OnEnable() {
  _title->SetText(Localised("data_management_title"));
  _description->SetText(Localised("data_management_description"));
  _requestDataButton->SetText(Localised("request_data_title"));
  _removeDataButton->SetText(Localised("remove_data_title"));
  _privacySettingsButton->SetText(Localised("settings"));
}

void DataManagementWrapper::Open(Language language) {
  // The base is named outright, as a plain Open(language) would call this method again.
  AbstractViewWrapper::Open(language);
  KolCenter::TriggerEvent("privacy_controls_view");
}

}  // namespace tessary::playercentre
