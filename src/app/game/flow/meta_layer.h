// Where the player stands with the menu: a newcomer plays game after game until enough are won,
// and is then shown around once.
#pragma once

#include <string>

namespace tessary {

namespace puzzle {
class CoreGameApplicationSetting;
class CoreOutput;
}  // namespace puzzle
class AsyncGamesModel;
class CoreMetaProgressionUserStateModel;
class MetaApplicationSetting;
class MetaProgressionUserStateModel;

// Keeps no flags or cached answers, so there is nothing to refresh after a game; a change in
// progress or settings shows in the next call.
class MetaLayer {
 public:
  // The scene names are compared with the one in the settings, so they must match it letter for
  // letter.
  static constexpr std::string_view kRenovationMetaScene = "RenovationMeta";
  static constexpr std::string_view kAsyncMetaScene = "AsyncMeta";
  // The settings can switch the renovation onboarding off by listing this id as disabled.
  static constexpr std::string_view kMetaOnboardingId = "Meta";

  // Stores references only; the arguments must outlive this object.
  MetaLayer(MetaApplicationSetting& setting, CoreMetaProgressionUserStateModel& progression,
            MetaProgressionUserStateModel& metaProgression, puzzle::CoreOutput& coreOutput,
            puzzle::CoreGameApplicationSetting& coreGameSetting, AsyncGamesModel& asyncGames)
      : _setting(setting),
        _progression(progression),
        _metaProgression(metaProgression),
        _coreOutput(coreOutput),
        _coreGameSetting(coreGameSetting),
        _asyncGames(asyncGames) {}

  bool IsMetaUnlocked() const;
  bool UsesSimpleMeta() const;
  int MetaUnlockLevel() const;
  bool HasTaskProgress() const;
  bool ShowMetaUnlockProgressBar() const;
  bool AnimateFeatureProgress() const;
  std::string GetMetaSceneName() const;

  bool ShowRenovationMetaOnboarding() const;
  bool ShowAsyncMetaOnboarding() const;
  // At most one of the two can hold, since each requires a different scene name.
  bool ShowMetaOnboarding() const {
    return ShowRenovationMetaOnboarding() || ShowAsyncMetaOnboarding();
  }

 private:
  MetaApplicationSetting& _setting;
  CoreMetaProgressionUserStateModel& _progression;
  MetaProgressionUserStateModel& _metaProgression;
  // Read only for whether the last game was won.
  puzzle::CoreOutput& _coreOutput;
  puzzle::CoreGameApplicationSetting& _coreGameSetting;
  AsyncGamesModel& _asyncGames;
};

}  // namespace tessary
