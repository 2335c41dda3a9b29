/*
 * Fills the games' tab from its set-up data and looks after the parts that change later: the
 * chapter backdrop, the first-week badge and the top edge of the game list. Setup stores pointers
 * to the progression models and draws at once; later changes arrive through the events it
 * subscribes to, and Dispose drops those subscriptions. The sprite of the backdrop is also copied
 * into the CoreMetaConfig.
 */
#include "menu/async_meta/async_meta_view.h"

#include <algorithm>

#include "app/game/versus/versus_view.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/game/core_meta_config.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/ui/common/active_games_button.h"
#include "app/ui/presenters/time_left.h"
#include "features/quests/tessary_quest_service.h"
#include "menu/async_meta/async_hud.h"
#include "menu/async_meta/async_meta_games_view.h"
#include "platform/engine/draw/image.h"

namespace tessary::menu {

void AsyncMetaView::Awake() {
  if (!_hud) return;
  _hud->PlayButtonClicked.Subscribe(*this, [this] { PlayButtonClicked.Raise(); });
  _hud->AsyncActiveGamesButtonClicked.Subscribe(*this,
                                                [this] { AsyncActiveGamesButtonClicked.Raise(); });
}

void AsyncMetaView::Setup(const SetupData& data) {
  if (_asyncMetaGamesView) {
    _asyncMetaGamesView->Object().SetActive(data.ShowActiveGamesInScrollView);
    _asyncMetaGamesView->SetLimitDisplayGamesPerPlatform(data.LimitDisplayedGamesPerHeaderMobile,
                                                         data.LimitDisplayedGamesPerHeaderTablet);
  }
  if (_hud)
    _hud->Setup(data.PlayButtonModel, data.AsyncGames, data.ContinueActiveGame,
                data.ShowActiveGamesInScrollView);

  // Kept as plain pointers, so both models must stay alive while the view uses them, the user
  // state up to and including Dispose. They are set before the drawing below, which does nothing
  // without a progression model.
  _metaProgressionUserStateModel = &data.MetaProgression;
  _playerLevelProgressionModel = &data.PlayerLevelProgression;
  DrawChapterBackground(false);

  // Moved, not added, on every set-up.
  data.MetaProgression.SeenLevelUpdated.Unsubscribe(*this);
  data.MetaProgression.SeenLevelUpdated.Subscribe(*this, &AsyncMetaView::OnSeenLevelUpdated);
  if (_tessaryQuestService) {
    _tessaryQuestService->OnQuestsEnabledChanged.Unsubscribe(*this);
    _tessaryQuestService->OnQuestsEnabledChanged.Subscribe(*this,
                                                           &AsyncMetaView::SetFirstWeekTaskBadge);
    // Subscribing does not draw the badge, so the present state is applied by hand. A service that
    // is not initialised yet counts as disabled.
    SetFirstWeekTaskBadge(_tessaryQuestService->IsInitialized() &&
                          _tessaryQuestService->IsQuestsEnabled());
  }
  if (_firstWeekTaskTimeLeft) {
    _firstWeekTaskTimeLeft->OnTimeExpired.Unsubscribe(*this);
    _firstWeekTaskTimeLeft->OnTimeExpired.Subscribe(*this, &AsyncMetaView::HandleExpiredTimer);
  }
}

void AsyncMetaView::KeepTheGamesBelowTheBadges() {
  if (!_scrollViewRectTransform) return;
  const SceneObject* parent = _scrollViewRectTransform->Parent();
  if (!parent) return;
  const RectTransform& area = parent->GetTransform();
  const float scale = area.WorldScale().y;
  // The scale is a divisor further down, so a parent shrunk to nothing is left alone.
  if (scale <= 0) return;
  RectTransform& games = _scrollViewRectTransform->GetTransform();
  // The first top edge seen is remembered and each call starts from it, not from the last result,
  // so the list moves back up once the badges are gone.
  if (!_gamesTop) _gamesTop = games.OffsetMax().y;
  float top = *_gamesTop;
  for (const Handle<SceneObject>& side : _sideBadges) {
    if (!side || !side->IsActiveInHierarchy()) continue;
    for (const SceneObject* badge : side->Children()) {
      if (!badge->IsActiveInHierarchy()) continue;
      // The gap is in local units, so it is scaled to world units here, and the next line divides
      // the distance back into an offset from the parent's top. With a scale of 2, a gap of 10, a
      // badge ending at 800 and the parent's top at 1000, below is 780 and the offset (780 - 1000)
      // / 2 = -110. A remembered top of -50 drops to -110, while one of -200 stays.
      const float below = badge->GetTransform().WorldRect().Min.y - _badgesGap * scale;
      top = std::min(top, (below - area.WorldRect().Max.y) / scale);
    }
  }
  if (games.OffsetMax().y != top) games.SetOffsetMax({games.OffsetMax().x, top});
}

void AsyncMetaView::DrawChapterBackground(bool fade) {
  if (!_playerLevelProgressionModel) return;
  const ProgressionChapter* chapter = _playerLevelProgressionModel->GetChapterForCurrentLevel();
  // A level that belongs to no chapter gets the fallback backdrop.
  UpdateBackground(_playerLevelProgressionModel->GetChapterIndexForCurrentLevel(),
                   chapter ? chapter->BackgroundId : _fallbackBackgroundId, fade);
}

void AsyncMetaView::UpdateBackground(int chapterIndex, std::string backgroundId, bool fade) {
  if (!_chapterBackgroundParent) return;
  // Made on first use and then kept, so later backdrops go through the same helper.
  if (!_switchableAssetHelper)
    _switchableAssetHelper = std::make_unique<ChapterSwitchableAssetHelper>(_fallbackBackgroundId);
  // The item may be ready only after the view is gone, so the callback checks a handle before it
  // touches the view.
  _switchableAssetHelper
      ->InstantiateItem(chapterIndex, std::move(backgroundId), _chapterBackgroundParent, fade,
                        [self = Handle<AsyncMetaView>(*this), chapterIndex](SceneObject* shown) {
                          if (self) self->CopyBackgroundSprite(shown, chapterIndex);
                        })
      .Forget();
}

// The puzzle is played over the same backdrop as the menu.
void AsyncMetaView::CopyBackgroundSprite(SceneObject* shown, int chapterIndex) {
  if (!_coreMetaConfig || !shown) return;
  if (const Image* image = shown->GetComponent<Image>(); image && image->GetSprite()) {
    _coreMetaConfig->Sprite_0 = image->GetSprite();
    return;
  }
  // There is no sprite to copy from the object shown, so the fallback backdrop is instantiated
  // under the same parent. Its callback copies the sprite itself and does not call this method
  // again, so a fallback without a sprite ends the attempt instead of looping.
  _switchableAssetHelper
      ->InstantiateItem(chapterIndex, _fallbackBackgroundId, _chapterBackgroundParent, false,
                        [self = Handle<AsyncMetaView>(*this)](SceneObject* fallback) {
                          if (!self || !self->_coreMetaConfig || !fallback) return;
                          if (const Image* image = fallback->GetComponent<Image>();
                              image && image->GetSprite())
                            self->_coreMetaConfig->Sprite_0 = image->GetSprite();
                        })
      .Forget();
}

void AsyncMetaView::OnSeenLevelUpdated(std::int64_t /*seenLevel*/) { DrawChapterBackground(true); }

void AsyncMetaView::SetFirstWeekTaskBadge(bool enabled) {
  if (!_firstWeekTaskBadge || !_firstWeekTaskTimeLeft) return;
  // Expiry outranks the quests' switch: enabling quests later does not bring back the badge of a
  // timer that has run out.
  const bool expired = _firstWeekTaskTimeLeft->GetState() == CustomTimeLeftState::Expired;
  _firstWeekTaskBadge->SetActive(enabled && !expired);
}

void AsyncMetaView::HandleExpiredTimer() {
  if (_firstWeekTaskBadge) _firstWeekTaskBadge->SetActive(false);
  // One expiry is enough to hide the badge; the next Setup subscribes again.
  if (_firstWeekTaskTimeLeft) _firstWeekTaskTimeLeft->OnTimeExpired.Unsubscribe(*this);
}

void AsyncMetaView::Dispose() {
  // Each source is checked first because Dispose may come before Setup has filled it in.
  if (_switchableAssetHelper) _switchableAssetHelper->KillTweens();
  if (_metaProgressionUserStateModel)
    _metaProgressionUserStateModel->SeenLevelUpdated.Unsubscribe(*this);
  if (_tessaryQuestService) _tessaryQuestService->OnQuestsEnabledChanged.Unsubscribe(*this);
  if (_firstWeekTaskTimeLeft) _firstWeekTaskTimeLeft->OnTimeExpired.Unsubscribe(*this);
}

void AsyncMetaView::Describe(Fields& f) {
  // The base class lists its own fields first. The quoted names are separate from the members'
  // names, so renaming a member does not change them.
  TabView::Describe(f);
  f("Hud", _hud)("VersusView", _versusView)("ChapterBackgroundParent", _chapterBackgroundParent);
  f("FallbackBackgroundId", _fallbackBackgroundId)("CoreMetaConfig", _coreMetaConfig);
  f("FirstWeekTaskTimeLeft", _firstWeekTaskTimeLeft)("FirstWeekTaskBadge", _firstWeekTaskBadge);
  f("TessaryQuestService", _tessaryQuestService)("ActiveGamesButton", _activeGamesButton);
  f("AsyncMetaGamesView", _asyncMetaGamesView)("ScrollViewRectTransform", _scrollViewRectTransform);
  f("SideBadges", _sideBadges)("BadgesGap", _badgesGap);
}

}  // namespace tessary::menu
