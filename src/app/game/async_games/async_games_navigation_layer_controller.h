// The list of the player's asynchronous games, a screen of the flow. It closes with the game to
// open, with a result without a game for a new one, or with none when the player just leaves; the
// opener starts the game. While open it rebuilds itself whenever the games change.
#pragma once

#include <optional>

#include "app/game/async_games/async_game_cell_data.h"
#include "app/game/async_games/async_games_cell_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/navigation/scroll_list_navigation_layer_controller.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {

class AsyncGamesModel;
class AsyncGamesScheduler;
class IAsyncGameTracking;
class IMotorEventsProvider;
class TessaryQuestObjectiveTrackerSystem;
class TopBarModel;

struct AsyncGamesViewResult {
  // None for a new game.
  AsyncGamePtr AsyncGame;
};
// What the list closes with: none when the player just left it.
using AsyncGamesListResult = std::optional<AsyncGamesViewResult>;

class AsyncGamesView : public ScrollListNavigationView<AsyncGameCellPtr> {
 public:
  const CellView<AsyncGameCellPtr>& GetCellTemplate(std::string_view type) const override {
    return type == "Header" ? *_headerTemplate : *_cellTemplate;
  }
  void Describe(Fields& f) override;

 protected:
  // Springs up from a little smaller while it fades in.
  Task<> ShowAnimation() override;
  void OnDestroy() override;

 private:
  Handle<AsyncGamesCellView> _cellTemplate;
  Handle<AsyncGamesCellView> _headerTemplate;
  Handle<CanvasGroup> _canvasGroup;
};

enum class RemoveGameConfirmationViewResult { KeepGame, RemoveGame };

class RemoveGameConfirmationView final : public Component {
 public:
  void Describe(Fields& f) override { f("ConfirmButton", _confirmButton); }

  Event<> OnConfirmRemove;

 private:
  void Awake() override {
    _confirmButton->Clicked.Subscribe(*this, [this] { OnConfirmRemove.Raise(); });
  }

  Handle<UIButton> _confirmButton;
};

// Asks before a running game is given up.
class RemoveGameConfirmationViewController final : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  std::string ViewResource() const override { return "RemoveGameConfirmationView"; }
  std::any ViewResult() const override { return _viewResult; }
  RemoveGameConfirmationViewController& Setup() {
    _viewResult = RemoveGameConfirmationViewResult::KeepGame;
    return *this;
  }

 private:
  void ViewWillShow() override;

  RemoveGameConfirmationViewResult _viewResult = RemoveGameConfirmationViewResult::KeepGame;
};

class AsyncGamesNavigationLayerController
    : public ScrollListNavigationLayerController<AsyncGamesView, AsyncGameScrollListData,
                                                 AsyncGameCellPtr> {
 public:
  // What analytics calls a game started from the list.
  struct StartPoints {
    const char* New;
    const char* Rematch;
    const char* ChallengedRandom;
    const char* ChallengedRematch;
  };

  static constexpr float kHeaderHeight = 120;
  static constexpr float kRowHeight = 180;

  AsyncGamesNavigationLayerController(UIFlowController& flow, device::AudioCenterController& audio,
                                      AsyncGamesModel& model, TopBarModel& topBarModel,
                                      RemoveGameConfirmationViewController& removeConfirmation,
                                      AsyncGamesScheduler& scheduler, IAsyncGameTracking& tracking,
                                      TessaryQuestObjectiveTrackerSystem& objectiveTracker,
                                      IMotorEventsProvider& motorEvents);

  using ScrollListNavigationLayerController::Setup;
  NavigationLayerController& Setup() { return ScrollListNavigationLayerController::Setup({}); }
  void CloseView() override;
  float GetCellViewSize(ScrollList& list, int dataIndex) override;
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int cellIndex) override;

 protected:
  // The home view's codes, or the game view's in the puzzle.
  virtual StartPoints GetStartPoints() const;
  void ViewWillShow() override;

 private:
  void OnSetup(AsyncGameScrollListData& data) override { data.SetModel(_model); }
  void OnCellClicked(const AsyncGameCellPtr& row) override;
  void ViewShown() override;
  void ViewWillHide() override;
  void ViewHidden() override;
  void UpdateList();
  void RemoveGame(const AsyncGamePtr& game);
  static bool InPuzzle();

  AsyncGamesModel& _model;
  TopBarModel& _topBarModel;
  RemoveGameConfirmationViewController& _removeGameConfirmationViewController;
  AsyncGamesScheduler& _asyncGamesScheduler;
  IAsyncGameTracking& _trackingController;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
  IMotorEventsProvider& _motorEvents;
  bool _currentlyShowing = false;
};

}  // namespace tessary
