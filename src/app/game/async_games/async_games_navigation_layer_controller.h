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
namespace puzzle {
class CoreInput;
}

struct AsyncGamesViewResult {
  // None for a new game.
  AsyncGamePtr AsyncGame;
};
// What the list closes with: none when the player just left it.
using AsyncGamesListResult = std::optional<AsyncGamesViewResult>;

// What both lists of games show: a row for each game under its header.
class AsyncGamesViewBase : public ScrollListNavigationView<AsyncGameCellPtr> {
 public:
  const CellView<AsyncGameCellPtr>& GetCellTemplate(std::string_view type) const override {
    return type == AsyncGamesCellView::TypeHeader ? *_headerTemplate : *_cellTemplate;
  }
  void Describe(Fields& f) override;

 protected:
  // Stops its tweens and stands at its own size again.
  void OnDestroy() override;

 private:
  Handle<AsyncGamesCellView> _cellTemplate;
  Handle<AsyncGamesCellView> _headerTemplate;
};

class AsyncGamesView final : public AsyncGamesViewBase {
 public:
  void Describe(Fields& f) override;

 private:
  // Springs up from a little smaller while it fades in.
  Task<> ShowAnimation() override;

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
  // The player gives the game up.
  void ConfirmRemove();

  RemoveGameConfirmationViewResult _viewResult = RemoveGameConfirmationViewResult::KeepGame;
};

// The screen logic of both lists of games, the whole one and the short one in the puzzle. They
// differ in their view and in what analytics calls a game started from them.
class AsyncGamesNavigationLayerControllerBase
    : public ScrollListNavigationLayerController<AsyncGamesViewBase, AsyncGameScrollListData,
                                                 AsyncGameCellPtr> {
 public:
  static constexpr float kHeaderHeight = 120;
  static constexpr float kRowHeight = 180;

  AsyncGamesNavigationLayerControllerBase(
      UIFlowController& flow, device::AudioCenterController& audio, AsyncGamesModel& model,
      TopBarModel& topBarModel, RemoveGameConfirmationViewController& removeConfirmation,
      AsyncGamesScheduler& scheduler, IAsyncGameTracking& tracking,
      TessaryQuestObjectiveTrackerSystem& objectiveTracker, IMotorEventsProvider& motorEvents,
      const puzzle::CoreInput& coreInput);

  void CloseView() override;
  float GetCellViewSize(ScrollList& list, int dataIndex) override;
  ScrollListCell& GetCellView(ScrollList& list, int dataIndex, int cellIndex) override;

 protected:
  void ViewWillShow() override;
  // The game open in the puzzle, none outside a game.
  AsyncGamePtr GetCurrentPlayingGame() const;
  // Start codes of a new game, a rematch, and an accepted challenge of a stranger or a rematch.
  virtual const char* GetStartPointNew() const = 0;
  virtual const char* GetStartPointRematch() const = 0;
  virtual const char* GetStartPointChallengedRandom() const = 0;
  virtual const char* GetStartPointChallengedRematch() const = 0;

 private:
  void OnSetup(AsyncGameScrollListData& data) override { data.SetModel(_model, &_coreInput); }
  void OnCellClicked(const AsyncGameCellPtr& row) override;
  void ViewShown() override;
  void ViewWillHide() override;
  void ViewHidden() override;
  void UpdateList();
  void RemoveGame(const AsyncGamePtr& game);

  AsyncGamesModel& _model;
  TopBarModel& _topBarModel;
  RemoveGameConfirmationViewController& _removeGameConfirmationViewController;
  AsyncGamesScheduler& _asyncGamesScheduler;
  IAsyncGameTracking& _trackingController;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
  IMotorEventsProvider& _motorEvents;
  const puzzle::CoreInput& _coreInput;
  bool _currentlyShowing = false;
};

// The whole list, opened from either menu or from the puzzle's footer.
class AsyncGamesNavigationLayerController final : public AsyncGamesNavigationLayerControllerBase {
 public:
  AsyncGamesNavigationLayerController(UIFlowController& flow, device::AudioCenterController& audio,
                                      AsyncGamesModel& model, TopBarModel& topBarModel,
                                      RemoveGameConfirmationViewController& removeConfirmation,
                                      AsyncGamesScheduler& scheduler, IAsyncGameTracking& tracking,
                                      TessaryQuestObjectiveTrackerSystem& objectiveTracker,
                                      IMotorEventsProvider& motorEvents,
                                      const puzzle::CoreInput& coreInput)
      : AsyncGamesNavigationLayerControllerBase(flow, audio, model, topBarModel, removeConfirmation,
                                                scheduler, tracking, objectiveTracker, motorEvents,
                                                coreInput) {}

  using AsyncGamesNavigationLayerControllerBase::Setup;
  NavigationLayerController& Setup() { return Setup(AsyncGameScrollListData{}); }

 private:
  // The game view's codes in the puzzle, the home view's elsewhere.
  const char* GetStartPointNew() const override;
  const char* GetStartPointRematch() const override;
  const char* GetStartPointChallengedRandom() const override;
  const char* GetStartPointChallengedRematch() const override;
};

}  // namespace tessary
