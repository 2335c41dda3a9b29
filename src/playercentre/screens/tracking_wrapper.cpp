/*
 * Leads the player to the system's tracking question and passes the answer on. Open picks the
 * design from the stored preferences: a popup asks the system once its button is clicked, a plate
 * is shown while the system asks, and the native kind asks with no screen at all. All three meet
 * in AskTheSystem, which reports the answer, calls the held callback and closes the screen if it
 * is open. The looks come from the remote settings, applied at each enabling and whenever new
 * settings arrive.
 */
#include "playercentre/screens/tracking_wrapper.h"

#include "platform/engine/assets/engine_fields.h"
#include "playercentre/kol_center.h"

namespace tessary::playercentre {

namespace {

constexpr float kNativeAlertApproxSizeInInches = 2;
// By AuthorizationStatus.
constexpr std::array kAnswerEvents{"IdfaNativeUnknown", "IdfaNativeAccept", "IdfaNativeDeny",
                                   "IdfaNativeNotDetermined", "IdfaNativeRestricted"};

PrivacyManager& Privacy() { return KolCenter::Instance().Privacy(); }

// Asks for the text in the given language, with English and the key as what to fall back on, then
// sets its colour.
void Fill(TextElement& element, const TextConfig& config, Language language, std::string_view key) {
  element.SetText(config.GetText(language, Language::EN_US, key));
  element.SetTextColor(config.GetColor());
}

}  // namespace

void TrackingContainer::Describe(Fields& f) {
  f("Logo", _logo)("Title", _title)("Description", _description);
}

void TrackingPopupContainer::Describe(Fields& f) {
  TrackingContainer::Describe(f);
  f("AcknowledgeButton", _acknowledgeButton);
}

void TrackingPopupContainer::UpdateUi(const IdfaOptInConfig& config, Language language) {
  _logo->SetColor(config.Logo.GetColor());
  Fill(*_title, config.Title, language, "tracking_title");
  Fill(*_acknowledgeButton, config.ButtonOk, language, "ok");
  _acknowledgeButton->SetBackgroundColor(config.ButtonOk.GetBackgroundColor());

  const MultipleParagraphsConfig& description = config.Description;
  std::string text =
      description.GetParagraphText(0, language, Language::EN_US, "tracking_description_a") + "\n\n";
  // The second paragraph is optional, unlike the first, which is asked for whatever the settings
  // hold.
  if (description.HasParagraph(1))
    text += description.GetParagraphText(1, language, Language::EN_US, "tracking_description_b");
  _description->SetText(std::move(text));
  _description->SetTextColor(description.GetColor());
}

void TrackingPlateContainer::Describe(Fields& f) {
  TrackingContainer::Describe(f);
  f("NativeAlertSpace", _nativeAlertSpace)("Arrow", _arrow);
}

void TrackingPlateContainer::UpdateUi(const IdfaOptInConfig& config, Language language) {
  const IdfaPlateConfig& plate = config.PlateConfig;
  _logo->SetColor(config.Logo.GetColor());
  Fill(*_title, plate.PlateTitle, language, "tracking_plate_title");
  Fill(*_description, plate.PlateDescription, language, "tracking_plate_description");
  // The arrow's whole object is switched, so settings that arrive while the plate is up can bring
  // it back as well as hide it.
  _arrow->Object().SetActive(plate.PlateArrow.Enabled);
  _arrow->SetColor(plate.PlateArrow.GetColor());
}

void TrackingPlateContainer::UpdateAlertSpaceSize() {
  // Inches become pixels by the screen's density, then canvas units by the root canvas's scale. At
  // 300 dots per inch and a scale of 1.5, 2 inches are 600 pixels, or 400 units.
  const float pixels = kNativeAlertApproxSizeInInches * EngineTuning::Current().DotsPerInch;
  _nativeAlertSpace->GetTransform().SetSize(Vec2{pixels / Canvas::RootOf(Object())->ScaleFactor()});
}

void TrackingWrapper::Describe(Fields& f) {
  f("Overlay", _overlay)("CustomPopupContainer", _customPopupContainer);
  f("PlatePopupContainer", _platePopupContainer);
}

void TrackingWrapper::Awake() {
  _customPopupContainer->OnApproved().Subscribe(*this, &TrackingWrapper::AskTheSystem);
  // Settings may come while the screen is open, when OnEnable would not run again to show them.
  Privacy().OnServerSettingsReceived.Subscribe(*this, &TrackingWrapper::UpdateUi);
}

void TrackingWrapper::UpdateUi() {
  const IdfaOptInConfig& config = Privacy().IdfaOptInRemoteConfig();
  _overlay->SetColor(config.Overlay.GetColor());
  // Both containers are updated, whichever is showing, so this needs no knowledge of the popup
  // type.
  _customPopupContainer->UpdateUi(config, _language);
  _platePopupContainer->UpdateUi(config, _language);
}

bool TrackingWrapper::ShouldBePresented() const { return Privacy().ShouldPresentTracking(); }
bool TrackingWrapper::HasConsented() const { return Privacy().HasConsented(); }

void TrackingWrapper::RequestTrackingPermission(AuthorizationEvent callback) {
  Privacy().TrackingUtils->RequestTrackingPermission(std::move(callback));
}

// The callback is called either way: at once with the present status when the prompt is not due,
// else when the system answers. The result tells whether the prompt was started, not what the
// player chose.
bool TrackingWrapper::TryOpen(Language language, AuthorizationEvent callback) {
  if (!ShouldBePresented()) {
    if (callback) callback(Privacy().GetTrackingStatus());
    return false;
  }
  Open(language, std::move(callback));
  return true;
}

void TrackingWrapper::Open(Language language) {
  AbstractViewWrapper::Open(language);
  KolCenter::TriggerEvent("tracking_view");
}

void TrackingWrapper::Open(Language language, AuthorizationEvent callback) {
  // Stored before anything is asked, since the system's side may answer within the call, as the
  // stub does.
  _authorizationStatusCallback = std::move(callback);
  const IdfaPopupType type = IdfaPreferences::Load().PopupType;
  // The containers are switched before the screen is opened, so that it appears with the right
  // one. For OnlyNative both are off and the screen is left as it was.
  _customPopupContainer->Object().SetActive(type == IdfaPopupType::CustomPopup);
  _platePopupContainer->Object().SetActive(type == IdfaPopupType::Plate);
  if (type != IdfaPopupType::OnlyNative) {
    Open(language);
    KolCenter::TrackCustomEvent(type == IdfaPopupType::Plate ? "IdfaMotorPlateShow"
                                                             : "IdfaMotorShow");
  }
  // The custom popup waits for its button instead. A plate is already open by now, so it is in
  // place when the system's question comes up.
  if (type != IdfaPopupType::CustomPopup) AskTheSystem();
}

void TrackingWrapper::AskTheSystem() {
  RequestTrackingPermission([this, life = Life()](AuthorizationStatus status) {
    // The answer can come after this screen is gone, so life is tested before any member is
    // touched.
    if (!life) return;
    KolCenter::TrackCustomEvent("IdfaNativeShow");
    // The status serves as the index, so the names must keep the enum's order: Denied is 2 and
    // gives "IdfaNativeDeny". A new status needs a name here, or at throws.
    KolCenter::TrackCustomEvent(kAnswerEvents.at(static_cast<std::size_t>(status)));
    if (_authorizationStatusCallback) _authorizationStatusCallback(status);
    // With the native kind the screen may never have been opened, and closing it would raise
    // OnClosed for nothing.
    if (Object().IsActiveSelf()) Close();
  });
}

}  // namespace tessary::playercentre
