// The home tab of the games' menu: the play area, the backdrop of the chapter that the player's
// level is in, the first week's quest badge, and the games themselves when the settings show them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/player_level/chapter_switchable_asset_helper.h"
#include "menu/tabs/tab_view.h"

namespace tessary {
class ActiveGamesButton;
class AsyncGamesModel;
class CoreMetaConfig;
class CustomTimeLeft;
class MetaProgressionUserStateModel;
class PlayerLevelProgressionModel;
class VersusView;
namespace quests {
class TessaryQuestService;
}
}  // namespace tessary

namespace tessary::menu {

class AsyncHud;
class AsyncMetaGamesView;
struct AsyncPlayButtonModel;

class AsyncMetaView final : public TabView {
 public:
  struct SetupData {
    const AsyncPlayButtonModel& PlayButtonModel;
    PlayerLevelProgressionModel& PlayerLevelProgression;
    AsyncGamesModel& AsyncGames;
    MetaProgressionUserStateModel& MetaProgression;
    bool ContinueActiveGame = false;
    bool ShowActiveGamesInScrollView = false;
    int LimitDisplayedGamesPerHeaderMobile = 0;
    int LimitDisplayedGamesPerHeaderTablet = 0;
  };

  void Setup(const SetupData& data);
  void UpdateBackground(int chapterIndex, std::string backgroundId, bool fade);
  void SetFirstWeekTaskBadge(bool enabled);
  VersusView* GetVersusView() const { return _versusView.Get(); }
  AsyncMetaGamesView* GamesView() const { return _asyncMetaGamesView.Get(); }
  void Dispose() override;

  void Describe(Fields& f) override;

  Event<> PlayButtonClicked;
  Event<> AsyncActiveGamesButtonClicked;

 private:
  void Awake() override;
  void OnDestroy() override { Dispose(); }
  void OnSeenLevelUpdated(std::int64_t seenLevel);
  void HandleExpiredTimer();
  void DrawChapterBackground(bool fade);
  void CopyBackgroundSprite(SceneObject* shown, int chapterIndex);
  void LateUpdate() override { KeepTheGamesBelowTheBadges(); }
  // The events' badges stack down the sides of the band below the level, as many as run; the
  // games begin below the lowest of them, so that no header or card covers a badge or its timer.
  void KeepTheGamesBelowTheBadges();

  Handle<AsyncHud> _hud;
  Handle<VersusView> _versusView;
  Handle<SceneObject> _chapterBackgroundParent;
  std::string _fallbackBackgroundId = "Background1";
  std::shared_ptr<CoreMetaConfig> _coreMetaConfig;
  Handle<CustomTimeLeft> _firstWeekTaskTimeLeft;
  Handle<SceneObject> _firstWeekTaskBadge;
  std::shared_ptr<quests::TessaryQuestService> _tessaryQuestService;
  Handle<ActiveGamesButton> _activeGamesButton;
  Handle<AsyncMetaGamesView> _asyncMetaGamesView;
  Handle<SceneObject> _scrollViewRectTransform;
  std::vector<Handle<SceneObject>> _sideBadges;
  float _badgesGap = 24;
  // The games' top as authored, below the parent's top.
  std::optional<float> _gamesTop;
  std::unique_ptr<ChapterSwitchableAssetHelper> _switchableAssetHelper;
  MetaProgressionUserStateModel* _metaProgressionUserStateModel = nullptr;
  PlayerLevelProgressionModel* _playerLevelProgressionModel = nullptr;
};

}  // namespace tessary::menu
