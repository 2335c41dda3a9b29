/*
 * Answers questions about the menu from the settings, the player's progress and the last result,
 * working each answer out anew on every call.
 */
#include "app/game/flow/meta_layer.h"

#include "app/meta/async_games/async_games_model.h"
#include "app/shell/settings/meta_settings.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {

bool MetaLayer::UsesSimpleMeta() const { return _setting.UseSimpleMeta(); }

bool MetaLayer::IsMetaUnlocked() const {
  // Progress in the menu counts as unlocked even below the level: with an unlock level of 5, 3
  // wins and one completed task are enough.
  return _progression.WonLevels() >= MetaUnlockLevel() || HasTaskProgress();
}

int MetaLayer::MetaUnlockLevel() const { return _setting.GetMetaUnlockLevel(); }

bool MetaLayer::HasTaskProgress() const {
  // One value above 0 is enough; a player at the very start has 0 in all four.
  return _metaProgression.TasksCompleted() > 0 || _metaProgression.CurrentTask() > 0 ||
         _metaProgression.CurrentLocation() > 0 || _metaProgression.CurrentDestination() > 0;
}

bool MetaLayer::ShowMetaUnlockProgressBar() const { return _setting.ShowMetaUnlockProgressBar(); }

bool MetaLayer::AnimateFeatureProgress() const {
  // A win that reaches the unlock level no longer animates once it has been counted, because the
  // menu is then unlocked.
  return _coreOutput.DidWin() && !IsMetaUnlocked() && ShowMetaUnlockProgressBar();
}

std::string MetaLayer::GetMetaSceneName() const { return _setting.Settings().MetaScene; }

bool MetaLayer::ShowRenovationMetaOnboarding() const {
  return GetMetaSceneName() == kRenovationMetaScene && !_setting.UseSimpleMeta() &&
         _metaProgression.CurrentDestination() == 0 && _metaProgression.CurrentLocation() == 0 &&
         _metaProgression.TasksCompleted() == 0 &&
         !_coreGameSetting.Settings().IsOnboardingIdDisabled(kMetaOnboardingId);
}

bool MetaLayer::ShowAsyncMetaOnboarding() const {
  // Holds for 0 or 1 started levels, and ends with the second start.
  return GetMetaSceneName() == kAsyncMetaScene && _asyncGames.IsEnabled() &&
         _progression.StartedLevels() < 2;
}

}  // namespace tessary
