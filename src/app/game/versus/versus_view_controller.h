// The versus screen, which covers the loading of an asynchronous game. The game's start closes it.
#pragma once

#include "app/meta/async_games/async_game_model.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class AsyncGamesConfig;
class OpponentDataApplicationSetting;
class TopBarController;

struct VersusViewData {
  AsyncGamePtr AsyncGame;
  Sprite PlayerAvatarSprite;
  bool Search = false;
};

class VersusViewController final : public NavigationLayerController {
 public:
  VersusViewController(UIFlowController& flow, device::AudioCenterController& audio,
                       TopBarController& topBar, AsyncGamesConfig& config,
                       OpponentDataApplicationSetting& opponents)
      : NavigationLayerController(flow, audio),
        _topBar(topBar),
        _config(config),
        _opponents(opponents) {}

  VersusViewController& Setup(VersusViewData data);
  std::string ViewResource() const override { return "VersusView"; }

  bool IsShown() const { return _shown; }
  // While set, a search goes on past its time: the game behind the screen is not ready yet.
  void SetWaitForExternalContinueAction(bool wait) { _waitForExternalContinue = wait; }
  // Until the opponent has been shown, or that has failed.
  bool IsSearchingOpponent() const { return _introduction.IsPending(); }

 private:
  void ViewWillShow() override;
  void ViewShown() override { _shown = true; }
  void ViewWillHide() override;
  Task<> IntroduceOpponent();
  Seconds DrawSearchTime() const;

  TopBarController& _topBar;
  AsyncGamesConfig& _config;
  OpponentDataApplicationSetting& _opponents;
  VersusViewData _viewData;
  Task<> _introduction;
  bool _shown = false;
  bool _waitForExternalContinue = false;
};

}  // namespace tessary
