// The home tab of the renovation menu: the current location with the row of controls over it, or,
// once the content has run out, the league's scenery with the league's button.
#pragma once

#include "app/ui/common/active_games_button.h"
#include "app/ui/common/ui_button.h"
#include "menu/hud/hud_animator.h"
#include "menu/hud/hud_components.h"
#include "menu/league/vip_background.h"
#include "menu/league/vip_league_button.h"
#include "menu/renovation/location/location_displayer.h"
#include "menu/renovation/tab/play_button.h"
#include "menu/renovation/tab/task_button.h"
#include "menu/tabs/tab_view.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {
// Forward declarations are enough here: the setup struct holds these types by reference or
// pointer, and the view keeps CoreMetaConfig in a shared_ptr, which needs the full type only where
// the object is made.
class AsyncGamesModel;
class CoreMetaConfig;
class CoreMetaProgressionUserStateModel;
class PreGameApplicationSetting;
}  // namespace tessary

namespace tessary::menu {

// Apart from the flag and the AsyncGames pointer the members are references, so a copy owns
// nothing and the services must outlive whoever keeps one, as the HUD and the view below do.
// References also rule out assignment: a stored optional has to be refilled with emplace(), not
// with =.
struct RenovationSetup {
  const IReadOnlyTasksModel& TasksModel;
  const PlayButtonModel& PlayButtonModel;
  VipLeagueModel& VipLeagueModel;
  economy::IWalletStorage& WalletStorage;
  const PreGameApplicationSetting& PreGameSetting;
  const CoreMetaProgressionUserStateModel& Progression;
  const LocationsController& LocationsController;
  const DestinationsController& DestinationsController;
  device::AudioCenterController& Audio;
  const TessaryWalletWrapper& WalletWrapper;
  // The play button then starts a new game of the list.
  bool AsyncGamesEnabled = false;
  // For the button of the list of games, when they are enabled.
  AsyncGamesModel* AsyncGames = nullptr;
};

class RenovationHud final : public Component {
 public:
  void Setup(const RenovationSetup& setup);
  void SetTasksOrLeagueButton();
  void UpdatePlayButtonForVip();
  void UpdatePlayButton(bool keyringShown);
  void SetIsHardBot();
  void ShowContinueButton();
  void HideContinueButton();
  void Hide() { _hudAnimator->HideHud(); }
  void Show() { _hudAnimator->ShowHud(); }
  // Rereads the tasks of whatever location the tasks model now calls current, so the model has to
  // move on before this call. Until the task button has had its own Setup, the call does nothing.
  void UpdateToNewLocation() { _taskButton->UpdateToNewLocation(); }
  void SetupAsyncActiveGamesButton();

  void Describe(Fields& f) override;

  // The events carry no payload. A listener that must know what a press stands for has to ask the
  // models.
  Event<> ContinueButtonClicked;
  Event<> TaskButtonClicked;
  Event<> VipButtonClicked;
  Event<> PlayButtonClicked;
  Event<> AsyncActiveGamesButtonClicked;

 private:
  void Awake() override;

  Handle<ProgressionPlayButton> _playButton;
  Handle<SceneObject> _keyRing;
  Handle<HudAnimator> _hudAnimator;
  Handle<TaskButton> _taskButton;
  Handle<VipLeagueButton> _vipLeagueButton;
  Handle<UIButton> _continueButton;
  Handle<CanvasGroup> _continueButtonCanvasGroup;
  Handle<DifficultBotVisualContainer> _difficultBotVisualContainer;
  std::vector<Handle<Text>> _playButtonTexts;
  Handle<ActiveGamesButton> _asyncActiveGamesButton;
  // Says that Play goes back into the game that the player left.
  Handle<SceneObject> _gameUnderWay;
  // Starts empty, since the struct has no default state. Dereferencing it before it is filled is
  // undefined behaviour.
  std::optional<RenovationSetup> _setup;
  bool _isHardBot = false;
  bool _previousState = true;
  Tween _continueFade;
};

// A front for the location displayer and the HUD: the inline methods pass straight on to one or
// the other without checking the handle, so both have to be assigned by then. The events repeat
// the HUD's one for one, which lets a listener subscribe here.
class RenovationMetaView final : public TabView {
 public:
  void Setup(const RenovationSetup& setup);
  void SetCurrentLocation(const LocationConfig& location);
  // The callback is taken by value and moved on, so what it captured is not copied again. When it
  // runs is up to the displayer.
  void SetTaskAsComplete(const TasksConfig& task, std::function<void()> callback) {
    _locationDisplayer->SetTaskAsComplete(task, std::move(callback));
  }
  void StartEndAnimation(std::function<void()> callback) {
    _locationDisplayer->StartEndAnimation(std::move(callback));
  }
  void RemoveCurrentLocation() { _locationDisplayer->RemoveCurrentLocation(); }
  void HideHud() { _renovationHud->Hide(); }
  void ShowHud() { _renovationHud->Show(); }
  void ShowContinue() { _renovationHud->ShowContinueButton(); }
  void HideContinue() { _renovationHud->HideContinueButton(); }
  void EnableVipLeague();
  void DisableVip();
  void VipLeagueButtonClick();
  void AnimateVipBackgroundToOrigPos();
  void SetupLocationDisplayer(const IReadOnlyTasksModel& tasksModel, VipLeagueModel& vipModel,
                              device::AudioCenterController& audio);
  void TurnOffVipBackgroundAudio();
  // Const, yet it gives out a HUD that can be changed: the constness of the view ends at the
  // handle.
  RenovationHud& Hud() const { return *_renovationHud; }

  void Describe(Fields& f) override;

  Event<> PlayButtonClicked;
  Event<> TaskButtonClicked;
  Event<> VipButtonClicked;
  Event<> ContinueButtonClicked;
  Event<> AsyncActiveGamesButtonClicked;

 private:
  void Awake() override;
  // This can be the second call after an explicit one, or come to a view that was never set up, so
  // turning the sound off has to bear both.
  void OnDestroy() override { TurnOffVipBackgroundAudio(); }

  Handle<LocationDisplayer> _locationDisplayer;
  Handle<RenovationHud> _renovationHud;
  Handle<VipBackgroundView> _vipBackground;
  Handle<CanvasGroup> _eventBadgesCanvasGroup;
  std::shared_ptr<CoreMetaConfig> _coreMetaConfig;
  std::optional<RenovationSetup> _setup;
  Tween _badgesFade;
};

}  // namespace tessary::menu
