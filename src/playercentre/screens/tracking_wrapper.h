// What leads up to the system's question about tracking: a popup before it, or a plate around it.
#pragma once

#include "playercentre/elements/basic_elements.h"
#include "playercentre/privacy/idfa_opt_in_config.h"
#include "playercentre/screens/abstract_view_wrapper.h"

namespace tessary::playercentre {

// What the two designs share.
class TrackingContainer : public Component {
 public:
  void Describe(Fields& f) override;

 protected:
  Handle<LogoElement> _logo;
  Handle<TextElement> _title, _description;
};

// The popup that comes before the system's question. Its one button counts as approval to go on,
// not as consent to tracking.
class TrackingPopupContainer final : public TrackingContainer {
 public:
  void UpdateUi(const IdfaOptInConfig& config, Language language);
  const Event<>& OnApproved() const { return _acknowledgeButton->OnClick(); }
  void Describe(Fields& f) override;

 private:
  Handle<ButtonElement> _acknowledgeButton;
};

// The plate has no button of its own: it goes away when the system's answer closes the wrapper.
class TrackingPlateContainer final : public TrackingContainer {
 public:
  void UpdateUi(const IdfaOptInConfig& config, Language language);
  void Describe(Fields& f) override;

 private:
  // The space depends on the screen and the canvas, not on the settings, so it is measured at each
  // enabling and not in UpdateUi.
  void OnEnable() override { UpdateAlertSpaceSize(); }
  void UpdateAlertSpaceSize();

  Handle<SceneObject> _nativeAlertSpace;
  Handle<Image> _arrow;
};

// Chooses between the two containers and owns the way to the system's question; the containers
// only show what they are given.
class TrackingWrapper final : public AbstractViewWrapper, public ITracking {
 public:
  void Open(Language language) override;
  void Open(Language language, AuthorizationEvent callback) override;
  bool TryOpen(Language language, AuthorizationEvent callback) override;
  bool ShouldBePresented() const override;
  void RequestTrackingPermission(AuthorizationEvent callback) override;
  bool HasConsented() const override;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  // The language may differ from that of the last opening, so the texts are set anew each time.
  void OnEnable() override { UpdateUi(); }
  void UpdateUi();
  void AskTheSystem();

  Handle<OverlayBackground> _overlay;
  Handle<TrackingPopupContainer> _customPopupContainer;
  Handle<TrackingPlateContainer> _platePopupContainer;
  // May be empty. It is replaced by the next Open that takes a callback.
  AuthorizationEvent _authorizationStatusCallback;
};

}  // namespace tessary::playercentre
