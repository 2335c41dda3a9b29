// Every few levels the player picks the board's category, and the letters of its theme score
// extra. This decides when, and asks the game's start for that board.
#pragma once

#include <functional>

#include "app/shell/game/categories_data.h"
#include "app/shell/records/rewarded_video_setting.h"
#include "app/shell/settings/application_setting.h"
#include "app/shell/settings/level_data_settings.h"
#include "puzzle/model/contract/external_board_properties_request.h"

namespace tessary {

namespace puzzle {
class CoreInput;
class CoreOutput;
}  // namespace puzzle
class AsyncGamesModel;
class CoreMetaProgressionUserStateModel;
class LanguageSystem;

struct ThemedGamesData {
  bool Enabled = false;
  // On the default track.
  int LevelRequirement = 20;
  // Among the board requests of other features.
  int Priority = 1;
  int Interval = 5;
  // A reroll costs this video, or this price.
  tessary::RewardedVideoSetting RewardedVideoSetting;
  std::string Currency = "Gem";
  int Price = 200;

  void Describe(Fields& f);
};

class ThemedGamesApplicationSetting final : public ApplicationSetting<ThemedGamesData> {
 public:
  explicit ThemedGamesApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "ThemedGames") {}
};

class ThemedGamesSystem final : public Owner {
 public:
  static constexpr const char* kThemedGamesId = "ThemedGames";
  static constexpr int kAll = -1;

  ThemedGamesSystem(puzzle::CoreInput& coreInput, puzzle::CoreOutput& coreOutput,
                    const CategoriesData& categories, ThemedGamesApplicationSetting& setting,
                    RemoteLevelDataApplicationSetting& remoteLevels,
                    CoreMetaProgressionUserStateModel& progression, AsyncGamesModel& asyncGames,
                    LanguageSystem& language);

  bool IsEnabled() const;
  bool NextGameIsThemedGame() const { return IsEnabled() && GetProgress() == GetInterval(); }
  // The next game's place in the cycle, from 1 to the interval.
  int GetProgress() const;
  int GetInterval() const { return std::max(Settings().Interval, 1); }
  float GetNormalizedProgress() const;

  const std::string& GetRerollCurrency() const { return Settings().Currency; }
  int GetRerollPrice() const { return Settings().Price; }
  const RewardedVideoSetting& GetRerollRVSettings() const {
    return Settings().RewardedVideoSetting;
  }

  // Of those that have boards in the player's language, each at most once.
  std::vector<CategoryData> GetRandomCategories(int amount) const;
  void SetChosenCategoryToPlay(const std::string& id);
  static puzzle::BoardTileAddOns CreateThemedTileAddons(const puzzle::LetterCells& cells);

  // The settings or the board requests have changed.
  Event<> OnUpdated;
  // Ends when the player has chosen.
  std::function<Task<>()> OnShouldShowChooseCategoryView;

 private:
  const ThemedGamesData& Settings() const { return _setting.Settings(); }
  int DefaultTrackProgression() const;
  bool ExternalRequestWithHigherPriorityExists() const;
  std::vector<BoardBucketMetaData> BucketsTagged(const std::vector<std::string>& tags) const;
  void UpdateData();
  void AddRequest();
  void RemoveRequest();
  Task<> ShowChooseCategoryView();

  puzzle::CoreInput& _coreInput;
  const CategoriesData& _categories;
  ThemedGamesApplicationSetting& _setting;
  RemoteLevelDataApplicationSetting& _remoteLevels;
  CoreMetaProgressionUserStateModel& _progression;
  AsyncGamesModel& _asyncGames;
  LanguageSystem& _language;

  std::shared_ptr<puzzle::ExternalBoardPropertiesRequest> _externalRequest;
  // From the choice until the board exists, new settings must not withdraw the request.
  bool _gameIsStarting = false;
};

}  // namespace tessary
