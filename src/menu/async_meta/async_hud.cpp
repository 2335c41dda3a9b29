/*
 * Draws the play area and passes its clicks on as events. AsyncHud::Setup hands the model to the
 * play button, sizes the area for a tab with or without the grid, and shows or hides the button to
 * the list. The play button listens to the keyring's timer, its supply and the tier, and raises
 * KeyRingUpdated after each redraw; the HUD answers by placing the label. Both Setup methods may
 * run again with new data, so they unsubscribe before they subscribe.
 */
#include "menu/async_meta/async_hud.h"

#include <fmt/format.h>

#include "app/game/pre_game/pre_game_model.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/currencies/currency_models.h"
#include "app/ui/common/active_games_button.h"
#include "app/ui/common/device_type_checker.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace tessary::menu {
namespace {

bool IsTablet() {
  return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::DeviceType::Tablet;
}

}  // namespace

void AsyncPlayButton::Setup(const AsyncPlayButtonModel& model, bool continueActiveGame) {
  // Only the address is kept, so the model must outlive the button or be replaced by another
  // Setup.
  _model = &model;
  if (_keyringLook.TimerLabel) {
    // Removed first, since Setup runs on each rebuild of the tab and would otherwise add one more
    // redraw per time-out.
    _keyringLook.TimerLabel->OnTimeOut.Unsubscribe(*this);
    _keyringLook.TimerLabel->OnTimeOut.Subscribe(*this, &AsyncPlayButton::UpdateKeyringState);
  }
  model.KeyringCurrency.OnUnlimitedSupplyTimeAdded.Unsubscribe(*this);
  model.KeyringCurrency.OnUnlimitedSupplyTimeAdded.Subscribe(*this,
                                                             &AsyncPlayButton::UpdateKeyringState);
  model.PreGameModel.OnTierUpdated.Unsubscribe(*this);
  model.PreGameModel.OnTierUpdated.Subscribe(*this, [this] { UpdateKeyringState(); });
  // Raises KeyRingUpdated at once. On the first set-up the HUD has not subscribed yet, which is
  // why it places the label itself afterwards.
  UpdateKeyringState();
  UpdateText(continueActiveGame);
}

void AsyncPlayButton::UpdateText(bool continueActiveGame) {
  if (_playText)
    _playText->SetTerm(continueActiveGame ? "meta_continue_game" : "meta_start_new_game");
}

void AsyncPlayButton::UpdateKeyringState() {
  // Events and a return from pause can ask for a redraw only once there is a model to draw from.
  if (!_model) return;
  KeyRingUpdated.Raise(
      _keyringLook.Show(_model->KeyringCurrency, _model->PreGameModel, _playText.Get()));
}

void AsyncPlayButton::OnApplicationPause(bool paused) {
  // Time goes on while the app is paused, so the keyring is read again on return instead of
  // trusting the last countdown.
  if (!paused && _model) UpdateKeyringState();
}

void AsyncPlayButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("PlayText", _playText);
  _keyringLook.Describe(f);
}

void AsyncHud::Awake() {
  if (_playButton)
    _playButton->OnButtonClick.Subscribe(*this, [this] { PlayButtonClicked.Raise(); });
  if (_asyncActiveGamesButton)
    _asyncActiveGamesButton->OnButtonClick.Subscribe(
        *this, [this] { AsyncActiveGamesButtonClicked.Raise(); });
}

void AsyncHud::Setup(const AsyncPlayButtonModel& playButtonModel, AsyncGamesModel& asyncGamesModel,
                     bool continueActiveGame, bool showActiveGamesInScrollView) {
  // Stored before the list button is set up below, which reads it to decide whether to show.
  _asyncGamesModel = &asyncGamesModel;
  if (_playButton) _playButton->Setup(playButtonModel, continueActiveGame);
  ApplyButtonPadding(showActiveGamesInScrollView);
  SetupAsyncActiveGamesButton(showActiveGamesInScrollView);
  if (_playButton) {
    _playButton->KeyRingUpdated.Unsubscribe(*this);
    _playButton->KeyRingUpdated.Subscribe(*this, &AsyncHud::UpdatePlayButton);
  }
  // Seen as changed, so that the texts are placed once on every set-up.
  const bool keyringShown = _keyRing && _keyRing->IsActiveInHierarchy();
  _previousState = !keyringShown;
  UpdatePlayButton(keyringShown);
}

// With the default sizes and the grid shown, the bottom padding is 50, the minimum height 150, and
// the preferred height 150 on a phone or 200 on a tablet. Without the grid they are 100, 400, and
// 600 on a phone or 400 on a tablet: the tablet gets the larger wish beside the grid, the phone
// the larger one without it.
void AsyncHud::ApplyButtonPadding(bool gridShown) {
  const bool tablet = IsTablet();
  const int bottom = gridShown ? _gamesListPaddingBottom : _defaultPaddingBottom;
  const float min = gridShown ? _buttonMinHeight : _buttonMinHeightDefault;
  float preferred = 0;
  if (gridShown) {
    preferred = tablet ? _buttonMaxHeight : _buttonMinHeight;
  } else {
    preferred = tablet ? _buttonMinHeightDefault : _buttonMaxHeightDefault;
  }
  if (_centerLayoutGroup) {
    Insets padding = _centerLayoutGroup->Padding();
    padding.Bottom = static_cast<float>(bottom);
    _centerLayoutGroup->SetPadding(padding);
  }
  if (_buttonPaddingLayoutElement) {
    // The present wish is read and written back, so that whatever else it holds survives the
    // change of height.
    LayoutElement::Wish wish = _buttonPaddingLayoutElement->Along(Orientation::Vertical);
    wish.Min = min;
    wish.Preferred = preferred;
    _buttonPaddingLayoutElement->Set(Orientation::Vertical, wish);
  }
}

void AsyncHud::SetupAsyncActiveGamesButton(bool gridShown) {
  if (!_asyncActiveGamesButton) return;
  // The button shows only when the grid does not and the games are enabled; before Setup there is
  // no model, and it stays hidden.
  const bool show = !gridShown && _asyncGamesModel && _asyncGamesModel->IsEnabled();
  _asyncActiveGamesButton->Object().SetActive(show);
  if (show) _asyncActiveGamesButton->Setup(_asyncGamesModel);
}

void AsyncHud::UpdatePlayButton(bool keyringShown) {
  // Repeated reports of the same state end here, so the label is touched only on a change or after
  // Setup has inverted the stored state.
  if (keyringShown == _previousState) return;
  _previousState = keyringShown;
  if (_playButtonTexts.empty() || !_playButtonTexts.front()) return;
  // Room above the label for the keyring's countdown.
  RectTransform& rect = _playButtonTexts.front()->GetTransform();
  rect.SetOffsets({rect.OffsetMin().x, 25}, {rect.OffsetMax().x, -5});
}

void AsyncHud::Describe(Fields& f) {
  f("PlayButton", _playButton)("KeyRing", _keyRing)("PlayButtonTexts", _playButtonTexts);
  f("AsyncActiveGamesButton", _asyncActiveGamesButton)("CenterLayoutGroup", _centerLayoutGroup);
  f("ButtonPaddingLayoutElement", _buttonPaddingLayoutElement);
  f("GamesListPaddingBottom", _gamesListPaddingBottom)("ButtonMinHeight", _buttonMinHeight);
  f("ButtonMaxHeight", _buttonMaxHeight)("DefaultPaddingBottom", _defaultPaddingBottom);
  f("ButtonMinHeightDefault", _buttonMinHeightDefault);
  f("ButtonMaxHeightDefault", _buttonMaxHeightDefault);
}

}  // namespace tessary::menu
