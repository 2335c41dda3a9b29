/*
 * Connects the collection event's popups to their data and views. Setup keeps a typed pointer to
 * the popup data, which ViewResource reads to choose the view and ViewWillShow hands to that view;
 * the info popup casts the base's data on each request instead. While shown, the main popup hides
 * the top bar and the welcome popup listens for Play, and ViewWillHide undoes both. For data of
 * another type the typed pointer is null and the default view names are used.
 */
#include "app/game/flow/core_meta_controller.h"
#include "app/meta/feature_information/feature_information_system.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "features/live_events/collection/mini_event_controller.h"
#include "features/live_events/collection/mini_event_info_popup_controller.h"
#include "features/live_events/collection/mini_event_views.h"
#include "features/live_events/collection/mini_event_welcome_popup_controller.h"
#include "puzzle/model/contract/core_input.h"

namespace tessary {
namespace {

// Picks the view named by `field`, a pointer to a member of the settings, so that the popups share
// the same checks. Missing data, missing settings or an empty name all give `fallback`.
std::string ViewResourceOr(const std::shared_ptr<const CollectionGameEventPopupData>& data,
                           std::string GameEventData::* field, std::string_view fallback) {
  if (data && data->ApplicationSetting && !((*data->ApplicationSetting).*field).empty()) {
    return (*data->ApplicationSetting).*field;
  }
  return std::string(fallback);
}

// Without a request for external board properties there are no add-ons, and the views get an empty
// list.
std::vector<std::string> BoardAddonIds(const puzzle::CoreInput& coreInput) {
  const auto request = coreInput.GetExternalBoardPropertiesRequest();
  return request ? request->GetBoardAddonIds() : std::vector<std::string>();
}

}  // namespace

// The main popup.

MiniEventController::MiniEventController(UIFlowController& flowController,
                                         device::AudioCenterController& audioCenterController,
                                         TopBarController& topBarController,
                                         puzzle::CoreInput& coreInput,
                                         FeatureInformationSystem& featureInformationSystem)
    : CompetitionPopupController(flowController, audioCenterController),
      _topBarController(topBarController),
      _coreInput(coreInput),
      _featureInformationSystem(featureInformationSystem) {}

CompetitionPopupController& MiniEventController::Setup(CompetitionPopupDataPtr popupData) {
  // The cast has to come before the move, which leaves `popupData` empty. It gives null for other
  // data, so later uses have to check.
  _viewData = std::dynamic_pointer_cast<const CollectionGameEventPopupData>(popupData);
  return CompetitionPopupController::Setup(std::move(popupData));
}

std::string MiniEventController::ViewResource() const {
  return ViewResourceOr(_viewData, &GameEventData::MainViewResource, kDefaultViewResource);
}

void MiniEventController::ViewWillShow() {
  CompetitionPopupController::ViewWillShow();
  auto& view = View<MiniEventView>();
  view.SetViewData(_viewData);
  _topBarController.SetVisible(false);
  view.SetBoardAddons(BoardAddonIds(_coreInput));
  if (_viewData && _viewData->ApplicationSetting) {
    const auto& settings = *_viewData->ApplicationSetting;
    _featureInformationSystem.SetFeatureInformation(
        {.TitleKey = GameEventText(settings.NameKey, settings.Name),
         .FeatureInformationItems = settings.FeatureInformationItems});
  }
}

void MiniEventController::ViewWillHide() {
  CompetitionPopupController::ViewWillHide();
  // Pairs with the hiding in ViewWillShow; the bar is switched on without asking whether it was
  // visible before.
  _topBarController.SetVisible(true);
}

// The info popup.

std::string MiniEventInfoPopupController::ViewResource() const {
  const auto data = std::dynamic_pointer_cast<const CollectionGameEventPopupData>(_popupData);
  return ViewResourceOr(data, &GameEventData::InfoViewResource, kDefaultViewResource);
}

// The welcome popup.

MiniEventWelcomePopupController::MiniEventWelcomePopupController(
    MetaPopupSchedulerSystem& metaPopupSchedulerSystem, CoreMetaController& coreMetaController,
    UIFlowController& flowController, device::AudioCenterController& audioCenterController,
    puzzle::CoreInput& coreInput)
    : CompetitionPopupController(flowController, audioCenterController),
      _metaPopupSchedulerSystem(metaPopupSchedulerSystem),
      _coreMetaController(coreMetaController),
      _coreInput(coreInput) {}

CompetitionPopupController& MiniEventWelcomePopupController::Setup(
    CompetitionPopupDataPtr popupData) {
  _viewData = std::dynamic_pointer_cast<const CollectionGameEventPopupData>(popupData);
  return CompetitionPopupController::Setup(std::move(popupData));
}

std::string MiniEventWelcomePopupController::ViewResource() const {
  return ViewResourceOr(_viewData, &GameEventData::WelcomeViewResource, kDefaultViewResource);
}

void MiniEventWelcomePopupController::ViewWillShow() {
  CompetitionPopupController::ViewWillShow();
  auto& view = View<MiniEventWelcomePopupView>();
  view.SetBoardAddons(BoardAddonIds(_coreInput));
  // Init reads the data set here, so the order matters: called earlier, it would find no data and
  // leave the title, description, timer and bar unfilled.
  view.SetViewData(_viewData);
  view.Init();
  // Subscribed with this controller as the owner, the same key that ViewWillHide uses to
  // unsubscribe. The lambda holds `this`, so it must not outlive the controller.
  view.OnPlayClicked.Subscribe(
      *this, [this] { PlayPressed(_metaPopupSchedulerSystem, _coreMetaController); });
}

void MiniEventWelcomePopupController::ViewWillHide() {
  CompetitionPopupController::ViewWillHide();
  // The view is fetched only while it is valid; the scheduler is told of the dismissal either way.
  if (IsViewValid()) View<MiniEventWelcomePopupView>().OnPlayClicked.Unsubscribe(*this);
  // Heard whenever the popup hides; after Play's call to action it changes nothing.
  _metaPopupSchedulerSystem.DismissPopup();
}

}  // namespace tessary
