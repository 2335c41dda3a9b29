/*
 * Works out whether the next game is a themed one and keeps a board request with the core input
 * while it is. A completed game, new settings or server progress lead to UpdateData, which
 * withdraws the request and adds a new one if due. When the request's pre-game task runs, the
 * category choice is awaited and SetChosenCategoryToPlay puts a board bucket into the request.
 * From then until the game has started or completed, _gameIsStarting blocks further updates.
 */
#include "app/game/themed/themed_games_system.h"

#include "app/meta/async_games/async_games_model.h"
#include "app/shell/language/language_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/common/report_failure.h"
#include "platform/core/random/random.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"

namespace tessary {
namespace {

constexpr int kLowestMultiplier = 2;
constexpr int kHighestMultiplier = 6;

}  // namespace

void ThemedGamesData::Describe(Fields& f) {
  f("Enabled", Enabled)("LevelRequirement", LevelRequirement)("Priority", Priority);
  f("Interval", Interval)("RewardedVideoSetting", RewardedVideoSetting);
  f("Currency", Currency)("Price", Price);
}

ThemedGamesSystem::ThemedGamesSystem(puzzle::CoreInput& coreInput, puzzle::CoreOutput& coreOutput,
                                     const CategoriesData& categories,
                                     ThemedGamesApplicationSetting& setting,
                                     RemoteLevelDataApplicationSetting& remoteLevels,
                                     CoreMetaProgressionUserStateModel& progression,
                                     AsyncGamesModel& asyncGames, LanguageSystem& language)
    : _coreInput(coreInput),
      _categories(categories),
      _setting(setting),
      _remoteLevels(remoteLevels),
      _progression(progression),
      _asyncGames(asyncGames),
      _language(language) {
  coreOutput.OnCoreGameStarted.Subscribe(*this, [this] { _gameIsStarting = false; });
  // The flag is cleared first, since UpdateData returns early while it is set.
  coreOutput.OnCoreGameCompleted.Subscribe(*this, [this](const GameResultData&) {
    _gameIsStarting = false;
    UpdateData();
  });
  setting.OnSettingsUpdated.Subscribe(*this, [this](const ThemedGamesData&) { UpdateData(); });
  progression.OnUpdateFromServerData.Subscribe(*this, &ThemedGamesSystem::UpdateData);
  // Other features' requests can switch themed games on or off, so listeners are told. UpdateData
  // is not called here, as it adds and removes requests itself.
  coreInput.Requests.OnRequestsChanged.Subscribe(*this, [this] { OnUpdated.Raise(); });
  UpdateData();
}

// Availability is tested before any setting is read. Enabled asynchronous games rule themed games
// out.
bool ThemedGamesSystem::IsEnabled() const {
  return _setting.SettingsAvailable() && Settings().Enabled && Settings().Interval > 0 &&
         DefaultTrackProgression() >= Settings().LevelRequirement && !_asyncGames.IsEnabled() &&
         !ExternalRequestWithHigherPriorityExists();
}

int ThemedGamesSystem::DefaultTrackProgression() const {
  return _progression.ProgressionTracks().GetDefaultTrackProgression();
}

// Only a strictly higher priority blocks: against an own priority of 1, a request with 1 does not,
// one with 2 does. The system's own request is ignored.
bool ThemedGamesSystem::ExternalRequestWithHigherPriorityExists() const {
  const auto first = _coreInput.GetExternalBoardPropertiesRequest();
  return first && first->RequesterId != kThemedGamesId && first->Priority > Settings().Priority;
}

// With an interval of 5, a progression of 20 gives 1 and 24 gives 5, which makes the next game
// themed. GetInterval is at least 1, so the remainder is always defined.
int ThemedGamesSystem::GetProgress() const { return DefaultTrackProgression() % GetInterval() + 1; }

float ThemedGamesSystem::GetNormalizedProgress() const {
  return static_cast<float>(GetProgress()) / static_cast<float>(GetInterval());
}

// Empty when there is no level data for the current locale.
std::vector<BoardBucketMetaData> ThemedGamesSystem::BucketsTagged(
    const std::vector<std::string>& tags) const {
  const auto levels = _remoteLevels.GetRemoteLevelData(_language.GetLocale());
  return levels ? levels->GetBucketFromTags(tags) : std::vector<BoardBucketMetaData>();
}

// Goes from all category ids to the buckets that carry them, then keeps the categories matching
// those buckets' tags. Fewer than the amount may come back, or none, so callers must check the
// size.
std::vector<CategoryData> ThemedGamesSystem::GetRandomCategories(int amount) const {
  std::vector<std::string> tags;
  for (const BoardBucketMetaData& bucket : BucketsTagged(_categories.GetAllCategoryIds()))
    tags.insert(tags.end(), bucket.Tags.begin(), bucket.Tags.end());
  std::vector<CategoryData> categories = _categories.GetAllCategoriesWithTags(tags);
  Random::Shared().Shuffle(categories);
  if (amount != kAll && amount < std::ssize(categories)) categories.resize(amount);
  return categories;
}

// Needs a live request. If no bucket matches, the request is left as it is, and
// ShowChooseCategoryView withdraws it when it has no board size.
void ThemedGamesSystem::SetChosenCategoryToPlay(const std::string& id) {
  if (!_externalRequest) {
    CrashReporter::LogException("No external request found found when choosing category to play: " +
                                id);
    RemoveRequest();
  } else if (const auto buckets = BucketsTagged({id}); !buckets.empty()) {
    _externalRequest->SetBoardBucket(buckets.front());
  }
}

// Each themed letter draws its own multiplier from 2 to 6; the + 1 is there because the upper
// bound is exclusive. Other letters get no add-on.
puzzle::BoardTileAddOns ThemedGamesSystem::CreateThemedTileAddons(
    const puzzle::LetterCells& cells) {
  puzzle::BoardTileAddOns addOns;
  for (const puzzle::BoardTileLetter* cell : cells) {
    if (!cell->LetterData.Themed) continue;
    addOns.TileAddOns.push_back(std::make_shared<puzzle::BoardTileAddOn>(puzzle::BoardTileAddOn{
        .Coordinate = cell->Coordinate,
        .ScoreMultiply = Random::Shared().Range(kLowestMultiplier, kHighestMultiplier + 1)}));
  }
  return addOns;
}

// Removing first means there is never more than one request, and the new one carries the current
// priority.
void ThemedGamesSystem::UpdateData() {
  if (_gameIsStarting) return;
  RemoveRequest();
  if (NextGameIsThemedGame()) AddRequest();
}

// The pointer is kept because the board is filled in only after the choice. The pre-game task
// captures this system, which must therefore outlive the request.
void ThemedGamesSystem::AddRequest() {
  _externalRequest = std::make_shared<puzzle::ExternalBoardPropertiesRequest>(
      puzzle::ExternalBoardPropertiesRequest{
          .RequesterId = kThemedGamesId,
          .HappeningsId = kThemedGamesId,
          .Priority = Settings().Priority,
          .ProgressionTypeId = std::string(ProgressionTracks::kDefaultTrack),
          .GameTypeIcon = _categories.GenericCategory.Icon,
          .GameModeTier1 = "Standard",
          .PreGameTask = [this] { return ShowChooseCategoryView(); },
          .BoardTileAddons = CreateThemedTileAddons,
      });
  _coreInput.Requests.AddExternalRequest(_externalRequest);
}

void ThemedGamesSystem::RemoveRequest() {
  _externalRequest.reset();
  _coreInput.Requests.RemoveExternalRequest(kThemedGamesId);
}

Task<> ThemedGamesSystem::ShowChooseCategoryView() {
  // Set before the wait, so that settings arriving while the player chooses cannot replace the
  // request.
  _gameIsStarting = true;
  // Calling an empty std::function would throw, hence the test.
  if (OnShouldShowChooseCategoryView) co_await OnShouldShowChooseCategoryView();
  // Without a choice the board has no theme, and would get no multipliers at all.
  if (_externalRequest && !_externalRequest->BoardSize) RemoveRequest();
}

}  // namespace tessary
