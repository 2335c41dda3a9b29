// Shows a competition's welcome, main and info popups, and marks the player as introduced once the
// welcome popup has closed.
#pragma once

#include <functional>

#include "features/live_events/competitions/competition_game_event_popup_data.h"
#include "features/live_events/competitions/competition_popup_controller.h"
#include "features/live_events/competitions/tessary_competition.h"

namespace tessary {

class CompetitionPopupService : public Owner {
 public:
  using DoneCallback = std::function<void()>;

  CompetitionPopupService(competitions::CompetitionPtr competition,
                          competitions::ICompetitionsApi& competitionsApi,
                          Handle<CompetitionPopupController> welcomeController,
                          Handle<CompetitionPopupController> mainController,
                          Handle<CompetitionPopupController> infoController);

  // Each ends when its popup has closed.
  virtual Task<> ShowWelcomePopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {});
  virtual Task<> ShowMainPopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {});
  virtual Task<> ShowInfoPopup(CompetitionPopupDataPtr popupData, DoneCallback onDone = {});

  template <CompetitionPlayerState T>
  T GetPlayerState() const {
    return TessaryCompetition::ReadPlayerState<T>(_competition);
  }
  // Not waited for.
  template <CompetitionPlayerState T>
  void SetPlayerState(const T& state) {
    _competitionsApi.SetCustomPlayerState(TessaryCompetition::WritePlayerState(state), _competition)
        .Forget();
  }

 protected:
  // Opens the layer with `popupData` and ends when it has closed.
  Task<> Show(Handle<CompetitionPopupController> controller, CompetitionPopupDataPtr popupData);

  competitions::CompetitionPtr _competition;
  competitions::ICompetitionsApi& _competitionsApi;
  Handle<CompetitionPopupController> _welcomeController;
  Handle<CompetitionPopupController> _mainController;
  Handle<CompetitionPopupController> _infoController;
};

}  // namespace tessary
