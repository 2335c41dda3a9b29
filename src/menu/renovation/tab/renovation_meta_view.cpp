/*
 * Shows the tab in one of two looks, a location with its task button or the league with its own
 * background. Clicks travel upwards: the HUD turns its buttons' clicks into events, and the tab
 * view raises them again for its own subscribers. Both parts keep a copy of the setup, and the HUD
 * must have its copy before a look is chosen. The buttons follow the league model as it stands at
 * the moment of the call, so a league has to be created or ended before the look is switched.
 */
#include "menu/renovation/tab/renovation_meta_view.h"

#include "app/game/pre_game/pre_game_settings.h"
#include "app/shell/game/core_meta_config.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "menu/league/vip_league_model.h"
#include "platform/engine/draw/box.h"

namespace tessary::menu {
namespace {

constexpr Seconds kContinueFadeTime = 0.2s;
constexpr Seconds kBadgesFadeOutTime = 0.1s;
constexpr Seconds kBadgesFadeInTime = 0.2s;
// With the delay the badges begin to return at 0.2 s and are fully back at 0.4 s, while the
// background starts moving at once.
constexpr Seconds kBadgesFadeInDelay = 0.2s;
// Where the play button's label sits between the button's edges when no hard-bot chip shows.
constexpr float kLabelBottomOffset = 25;
constexpr float kLabelTopOffset = -5;

}  // namespace

void RenovationHud::Awake() {
  if (_playButton) _playButton->Clicked.Subscribe(*this, [this] { PlayButtonClicked.Raise(); });
  if (_taskButton) _taskButton->Clicked.Subscribe(*this, [this] { TaskButtonClicked.Raise(); });
  if (_continueButton)
    _continueButton->Clicked.Subscribe(*this, [this] { ContinueButtonClicked.Raise(); });
  if (_asyncActiveGamesButton) {
    _asyncActiveGamesButton->Clicked.Subscribe(*this,
                                               [this] { AsyncActiveGamesButtonClicked.Raise(); });
  }
}

void RenovationHud::Setup(const RenovationSetup& setup) {
  _setup.emplace(setup);
  _playButton->Setup(setup.PlayButtonModel, false, setup.AsyncGamesEnabled);
  _taskButton->Setup(setup.TasksModel, setup.WalletStorage, setup.LocationsController,
                     setup.WalletWrapper);
  // Has to come before UpdatePlayButton, which picks the look by the flag set here.
  SetIsHardBot();
  // Subscribed after the play button's own setup, so the event raised in there is missed. The
  // first state is therefore read from the keyring object below.
  _playButton->KeyRingUpdated.Subscribe(*this, &RenovationHud::UpdatePlayButton);
  const bool keyringShown = _keyRing && _keyRing->IsActiveSelf();
  // Set to the opposite so that the first update is not skipped as unchanged: with the keyring
  // hidden this becomes true, and UpdatePlayButton(false) goes through.
  _previousState = !keyringShown;
  UpdatePlayButton(keyringShown);
  SetupAsyncActiveGamesButton();
  // The same test as the one by which Play resumes the paid level instead of offering a new one.
  if (_gameUnderWay)
    _gameUnderWay->SetActive(!setup.AsyncGamesEnabled &&
                             setup.Progression.PayedLevelIndex() >= setup.Progression.LevelIndex());
}

// Also copes with a missing setup or model by hiding the button, which is set up only when it
// shows.
void RenovationHud::SetupAsyncActiveGamesButton() {
  if (!_asyncActiveGamesButton) return;
  const bool shown = _setup && _setup->AsyncGamesEnabled && _setup->AsyncGames;
  _asyncActiveGamesButton->Object().SetActive(shown);
  if (shown) _asyncActiveGamesButton->Setup(_setup->AsyncGames);
}

// Either of the two rules is enough for the hard-bot look, but async games switch it off
// altogether. The result stays as it is until the next Setup.
void RenovationHud::SetIsHardBot() {
  const CoreMetaProgressionUserStateModel& progression = _setup->Progression;
  _isHardBot =
      !_setup->AsyncGamesEnabled &&
      (_setup->PreGameSetting.IsHardBot(progression.PlayedLevels(), progression.Streak()) ||
       _setup->PreGameSetting.ChangeVisualToHardBot(progression.LevelIndex()));
}

// The keyring's state tells only whether there is something to do; which look is applied depends
// on _isHardBot.
void RenovationHud::UpdatePlayButton(bool keyringShown) {
  if (keyringShown == _previousState) return;
  if (_isHardBot && _difficultBotVisualContainer) {
    for (const Handle<Text>& label : _playButtonTexts) {
      if (label) label->SetFont(_difficultBotVisualContainer->RedFont);
    }
    if (auto* box = _playButton->GetComponent<Box>())
      box->SetColor(_difficultBotVisualContainer->RedColor);
    if (_difficultBotVisualContainer->DifficultBotText)
      _difficultBotVisualContainer->DifficultBotText->SetActive(true);
  } else if (!_isHardBot && !_playButtonTexts.empty() && _playButtonTexts.front()) {
    RectTransform& label = _playButtonTexts.front()->GetTransform();
    // The horizontal offsets are kept, and only the bottom and top edges move.
    label.SetOffsets({label.OffsetMin().x, kLabelBottomOffset},
                     {label.OffsetMax().x, kLabelTopOffset});
  }
  _previousState = keyringShown;
}

// A running league leaves the play and league buttons. One that has ended but still counts as
// active leaves the league button alone, so that no further game can be started from here. Without
// a league the play and task buttons show, and the task button is refreshed for the location.
void RenovationHud::SetTasksOrLeagueButton() {
  VipLeagueModel& league = _setup->VipLeagueModel;
  if (league.ActiveLeagueExists()) {
    _taskButton->Object().SetActive(false);
    _vipLeagueButton->Object().SetActive(true);
    _vipLeagueButton->Setup(league, [this] { VipButtonClicked.Raise(); });
    _playButton->Object().SetActive(!league.HasLeagueEnded());
  } else {
    _playButton->Object().SetActive(true);
    _taskButton->Object().SetActive(true);
    _vipLeagueButton->Object().SetActive(false);
    _taskButton->UpdateToNewLocation();
  }
}

void RenovationHud::UpdatePlayButtonForVip() {
  _playButton->UpdateText(_setup && _setup->VipLeagueModel.ActiveLeagueExists(), false, false);
}

void RenovationHud::ShowContinueButton() {
  // The object has to be active before the fade, or there would be nothing to see. Clicks are
  // taken once the fade is complete, as HideContinueButton leaves the button not interactable.
  _continueButton->Object().SetActive(true);
  _continueFade =
      Tween::Fade(_continueButtonCanvasGroup, 1, kContinueFadeTime).OnComplete(*this, [this] {
        _continueButton->SetInteractable(true);
      });
}

void RenovationHud::HideContinueButton() {
  _continueFade =
      Tween::Fade(_continueButtonCanvasGroup, 0, kContinueFadeTime).OnComplete(*this, [this] {
        // Switched off only after the fade, so that the player sees the button go.
        _continueButton->Object().SetActive(false);
        _continueButton->SetInteractable(false);
      });
}

void RenovationHud::Describe(Fields& f) {
  f("PlayButton", _playButton)("KeyRing", _keyRing)("HudAnimator", _hudAnimator);
  f("TaskButton", _taskButton)("VipLeagueButton", _vipLeagueButton);
  f("ContinueButton", _continueButton)("ContinueButtonCanvasGroup", _continueButtonCanvasGroup);
  f("DifficultBotVisualContainer", _difficultBotVisualContainer);
  f("PlayButtonTexts", _playButtonTexts)("AsyncActiveGamesButton", _asyncActiveGamesButton);
  f("GameUnderWay", _gameUnderWay);
}

void RenovationMetaView::Awake() {
  _renovationHud->PlayButtonClicked.Subscribe(*this, [this] { PlayButtonClicked.Raise(); });
  _renovationHud->TaskButtonClicked.Subscribe(*this, [this] { TaskButtonClicked.Raise(); });
  // Unlike the other clicks this one is not simply passed on: the background and the badges start
  // to move before the event is raised.
  _renovationHud->VipButtonClicked.Subscribe(*this, [this] { VipLeagueButtonClick(); });
  _renovationHud->ContinueButtonClicked.Subscribe(*this, [this] { ContinueButtonClicked.Raise(); });
  _renovationHud->AsyncActiveGamesButtonClicked.Subscribe(
      *this, [this] { AsyncActiveGamesButtonClicked.Raise(); });
}

void RenovationMetaView::Setup(const RenovationSetup& setup) {
  _setup.emplace(setup);
  // Comes first, because EnableVipLeague below works on the HUD's buttons and reads the setup
  // stored there.
  _renovationHud->Setup(setup);
  // The display gets its models whatever the mode, as a league may give way to a location during
  // this visit.
  SetupLocationDisplayer(setup.TasksModel, setup.VipLeagueModel, setup.Audio);
  const LocationConfig* current = setup.LocationsController.CurrentLocation();
  // The league's look also stands in when there is no location to show, even if no league is
  // running.
  if (!current || setup.DestinationsController.CompletedAllDestinations() || current->ComingSoon ||
      setup.VipLeagueModel.ActiveLeagueExists()) {
    EnableVipLeague();
  }
}

void RenovationMetaView::SetupLocationDisplayer(const IReadOnlyTasksModel& tasksModel,
                                                VipLeagueModel& vipModel,
                                                device::AudioCenterController& audio) {
  _locationDisplayer->Setup(tasksModel, &vipModel, audio);
}

void RenovationMetaView::SetCurrentLocation(const LocationConfig& location) {
  // The callback may come after this view is gone, so it holds a handle and tests it before use.
  _locationDisplayer->DisplayLocation(location, [self = Handle(*this)](LocationView& view) {
    if (!self || !self->_coreMetaConfig) return;
    // The puzzle takes the look of the location.
    if (Sprite picture = view.GetBackgroundSprite()) self->_coreMetaConfig->Sprite_0 = picture;
    // A location without a palette leaves the previous one in place, and the same goes for the
    // picture above.
    if (view.GetPalette()) self->_coreMetaConfig->Palette = view.GetPalette();
  });
  _renovationHud->UpdateToNewLocation();
}

// The buttons are chosen from the model, so this does not itself start a league. The location is
// removed before the league's background takes its place.
void RenovationMetaView::EnableVipLeague() {
  _renovationHud->SetTasksOrLeagueButton();
  _renovationHud->UpdatePlayButtonForVip();
  RemoveCurrentLocation();
  _vipBackground->Object().SetActive(true);
  _vipBackground->UpdateAudioPlayback(true);
}

// Does not end the league: while the model still has an active one, the league button stays even
// though the background goes. The sound is stopped before its object is switched off.
void RenovationMetaView::DisableVip() {
  _renovationHud->UpdatePlayButtonForVip();
  _renovationHud->SetTasksOrLeagueButton();
  TurnOffVipBackgroundAudio();
  _vipBackground->Object().SetActive(false);
}

void RenovationMetaView::TurnOffVipBackgroundAudio() {
  if (_vipBackground) _vipBackground->UpdateAudioPlayback(false);
}

// The badges fade for 0.1 s and are then switched off; AnimateVipBackgroundToOrigPos undoes this
// and the background's move when the league closes.
void RenovationMetaView::VipLeagueButtonClick() {
  _vipBackground->AnimateUp();
  if (_eventBadgesCanvasGroup) {
    _badgesFade =
        Tween::Fade(_eventBadgesCanvasGroup, 0, kBadgesFadeOutTime).OnComplete(*this, [this] {
          _eventBadgesCanvasGroup->Object().SetActive(false);
        });
  }
  VipButtonClicked.Raise();
}

void RenovationMetaView::AnimateVipBackgroundToOrigPos() {
  if (_eventBadgesCanvasGroup) {
    // Switched on before the fade, since the click's fade-out left the object inactive.
    _eventBadgesCanvasGroup->Object().SetActive(true);
    _badgesFade =
        Tween::Fade(_eventBadgesCanvasGroup, 1, kBadgesFadeInTime).After(kBadgesFadeInDelay);
  }
  _vipBackground->AnimateToOrigPos();
}

void RenovationMetaView::Describe(Fields& f) {
  TabView::Describe(f);
  f("LocationDisplayer", _locationDisplayer)("RenovationHud", _renovationHud);
  f("VipBackground", _vipBackground)("EventBadgesCanvasGroup", _eventBadgesCanvasGroup);
  f("CoreMetaConfig", _coreMetaConfig);
}

}  // namespace tessary::menu
