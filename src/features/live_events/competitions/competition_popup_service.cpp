/*
 * Each of the three popup methods opens its own layer, waits until it has closed and then calls
 * onDone if one was given. The welcome popup also records in the player's custom state that the
 * introduction took place, between the close and onDone.
 */
#include "features/live_events/competitions/competition_popup_service.h"

namespace tessary {

CompetitionPopupService::CompetitionPopupService(
    competitions::CompetitionPtr competition, competitions::ICompetitionsApi& competitionsApi,
    Handle<CompetitionPopupController> welcomeController,
    Handle<CompetitionPopupController> mainController,
    Handle<CompetitionPopupController> infoController)
    : _competition(std::move(competition)),
      _competitionsApi(competitionsApi),
      _welcomeController(std::move(welcomeController)),
      _mainController(std::move(mainController)),
      _infoController(std::move(infoController)) {}

Task<> CompetitionPopupService::Show(Handle<CompetitionPopupController> controller,
                                     CompetitionPopupDataPtr popupData) {
  // A missing controller ends at once, and the caller goes on as if the popup had closed.
  if (!controller) co_return;
  co_await controller->Setup(std::move(popupData)).AddToFlow();
}

Task<> CompetitionPopupService::ShowWelcomePopup(CompetitionPopupDataPtr popupData,
                                                 DoneCallback onDone) {
  co_await Show(_welcomeController, std::move(popupData));
  // Whatever the competition keeps beside it, only the one flag changes.
  const std::string stored =
      _competition && _competition->Player() ? _competition->Player()->CustomData() : "";
  // The stored text was read after the popup closed, so changes made to it meanwhile are kept.
  Json state = stored.empty() ? Json(JsonObject()) : ParseJson(stored);
  // Valid JSON such as 5 or [1] is replaced by an empty object, because as_object needs one.
  if (!state.is_object()) state = JsonObject();
  JsonObject& object = state.as_object();
  const Json* introduced = object.if_contains("Introduced");
  // {"Introduced":false,"x":1} is sent as {"Introduced":true,"x":1}; with true already stored,
  // nothing is sent.
  if (!introduced || !introduced->is_bool() || !introduced->as_bool()) {
    object["Introduced"] = true;
    // Not awaited, so onDone does not wait for the save.
    _competitionsApi.SetCustomPlayerState(WriteJson(state), _competition).Forget();
  }
  if (onDone) onDone();
}

Task<> CompetitionPopupService::ShowMainPopup(CompetitionPopupDataPtr popupData,
                                              DoneCallback onDone) {
  co_await Show(_mainController, std::move(popupData));
  if (onDone) onDone();
}

Task<> CompetitionPopupService::ShowInfoPopup(CompetitionPopupDataPtr popupData,
                                              DoneCallback onDone) {
  co_await Show(_infoController, std::move(popupData));
  if (onDone) onDone();
}

}  // namespace tessary
