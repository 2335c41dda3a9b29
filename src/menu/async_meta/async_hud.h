// The play area of the games' tab: the big play button, which goes on with a waiting game or
// starts a new one and shows a running keyring, and the button to the list of games, which stands
// in for the grid when the tab shows none.
#pragma once

#include <vector>

#include "app/ui/common/ui_button.h"
#include "menu/tabs/keyring_look.h"
#include "platform/engine/text/text.h"

namespace tessary {
class ActiveGamesButton;
class AsyncGamesModel;
struct KeyringCurrencyModel;
class LayoutElement;
class LayoutGroup;
class PreGameModel;
}  // namespace tessary

namespace tessary::menu {

struct AsyncPlayButtonModel {
  AsyncPlayButtonModel(KeyringCurrencyModel& keyring, tessary::PreGameModel& preGame)
      : KeyringCurrency(keyring), PreGameModel(preGame) {}

  KeyringCurrencyModel& KeyringCurrency;
  tessary::PreGameModel& PreGameModel;
};

class AsyncPlayButton final : public UIButton {
 public:
  void Setup(const AsyncPlayButtonModel& model, bool continueActiveGame);
  void UpdateText(bool continueActiveGame);
  void UpdateKeyringState();

  void Describe(Fields& f) override;

  // Whether the keyring shows.
  Event<bool> KeyRingUpdated;

 private:
  void OnApplicationPause(bool paused) override;

  const AsyncPlayButtonModel* _model = nullptr;
  Handle<Text> _playText;
  KeyringLook _keyringLook;
};

class AsyncHud final : public Component {
 public:
  void Setup(const AsyncPlayButtonModel& playButtonModel, AsyncGamesModel& asyncGamesModel,
             bool continueActiveGame, bool showActiveGamesInScrollView);
  void ApplyButtonPadding(bool gridShown);
  void SetupAsyncActiveGamesButton(bool gridShown);
  void UpdatePlayButton(bool keyringShown);

  void Describe(Fields& f) override;

  Event<> PlayButtonClicked;
  Event<> AsyncActiveGamesButtonClicked;

 private:
  void Awake() override;

  Handle<AsyncPlayButton> _playButton;
  Handle<SceneObject> _keyRing;
  std::vector<Handle<Text>> _playButtonTexts;
  Handle<ActiveGamesButton> _asyncActiveGamesButton;
  Handle<LayoutGroup> _centerLayoutGroup;
  Handle<LayoutElement> _buttonPaddingLayoutElement;
  bool _previousState = true;
  AsyncGamesModel* _asyncGamesModel = nullptr;

  int _gamesListPaddingBottom = 50;
  float _buttonMinHeight = 150;
  float _buttonMaxHeight = 200;
  int _defaultPaddingBottom = 100;
  float _buttonMinHeightDefault = 400;
  float _buttonMaxHeightDefault = 600;
};

}  // namespace tessary::menu
