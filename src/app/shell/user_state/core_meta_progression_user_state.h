// The player's way through the games. Changes are stored on the device; the game flow chooses when
// to hand the model to the UserStateController.
#pragma once

#include <string>
#include <vector>

#include "app/shell/game/game_result_data.h"
#include "app/shell/game/level_input.h"
#include "app/shell/user_state/core_meta_progression_user_state_data.h"

namespace tessary {

// The view for code that follows progress without changing it. It holds the events itself, so such
// code can subscribe through this interface alone, and the model raises the same ones.
class IReadOnlyCoreProgressionUserStateModel {
 public:
  // Virtual, so that a model can be destroyed through this interface.
  virtual ~IReadOnlyCoreProgressionUserStateModel() = default;

  virtual int LevelIndex() const = 0;
  virtual int WonLevels() const = 0;
  virtual int Streak() const = 0;
  virtual int RoundStreak() const = 0;
  // Empty between games.
  virtual std::string CurrentGameId() const = 0;
  // Starts at 1 in each game and is -1 once the game has been cleared. Before the first game it is
  // 0.
  virtual int CurrentRound() const = 0;
  virtual int ChosenBettingTier() const = 0;
  virtual int ChosenBettingMultiplier() const = 0;
  virtual std::vector<std::string> ActivatedBoosters() const = 0;

  // Also when a progression track moves.
  Event<int> OnLevelIndexChanged;
  // Raised after a win and when the count is set directly, with the new total.
  Event<int> OnWonLevelsChanged;
};

// Getters read the document and return values or copies, so altering a returned list or track
// changes nothing stored. Changes have to go through the setters.
class CoreMetaProgressionUserStateModel final
    : public UserStatePersistedDataVersioned<CoreMetaProgressionUserStateData>,
      public IReadOnlyCoreProgressionUserStateModel {
 public:
  explicit CoreMetaProgressionUserStateModel(vantor::Environment environment)
      : UserStatePersistedDataVersioned(environment, "core_meta_progression") {}

  int LevelIndex() const override { return Document().LevelIndex; }
  int PlayedLevels() const { return Document().PlayedLevels; }
  int StartedLevels() const { return Document().StartedLevels; }
  int WonLevels() const override { return Document().WonLevels; }
  int Streak() const override { return Document().Streak; }
  // Remains true while the first level is being played, with one start and no completion. It turns
  // false when that level is completed, or when a second one is started without completing the
  // first.
  bool IsFirstLaunch() const { return StartedLevels() <= 1 && PlayedLevels() == 0; }
  // Comes before LevelCompleted, which neither creates a game id nor counts a start.
  void LevelStarted(const LevelInput& levelInput);
  void LevelCompleted(const GameResultData& result, bool repeatLevelAfterLoss);
  // Stores the index as given, without a range check, and leaves the win count, the streak and
  // existing tracks alone.
  void SetLevelIndex(int levelIndex);
  void SetWonLevels(int wonLevels);
  void ResetProgress();

  // An absent id and a cleared one both come out as an empty string, so callers need only one test
  // for no game.
  std::string CurrentGameId() const override { return Document().GameId.value_or(""); }
  int CurrentRound() const override { return Document().Round; }
  int RoundStreak() const override { return Document().RoundStreak; }
  int FreeRestoresUsed() const { return Document().FreeRestoresUsed; }
  void SetCurrentRound(int round);
  // Meant for a running game: LevelStarted sets round 1, and the first call here makes it 2.
  void IncreaseRoundId() { SetCurrentRound(CurrentRound() + 1); }
  void ClearCurrentGame();
  void IncreaseRoundStreak();
  void ResetRoundStreak();
  void UsedFreeRestoreStreak();

  // When no tracks are stored, the copy is worked out from the level index on each call and is not
  // kept.
  tessary::ProgressionTracks ProgressionTracks() const { return Document().GetProgressionTracks(); }
  void SetDefaultTrackProgression(int progression);
  void IncreaseProgressionTrack(std::string_view trackId);
  // Moves these buckets' tracks and the default one on by one random distance.
  void SetRandomProgressionForDefaultBuckets(const std::vector<BoardBucketMetaData>& buckets);

  // The current level is paid for when this equals LevelIndex. The initial -1 matches no level
  // counted from 0.
  int PayedLevelIndex() const { return Document().PayedLevelIndex; }
  int ChosenBettingTier() const override { return Document().ChosenBettingTier; }
  int ChosenBettingMultiplier() const override { return Document().ChosenBettingMultiplier; }
  std::vector<std::string> ActivatedBoosters() const override {
    return Document().ActivatedBoosters;
  }
  void SetCurrentLevelAsPayed();
  void SetChosenBettingTier(int tier);
  void SetChosenBettingMultiplier(int multiplier);
  void AddActivatedBooster(const std::string& id);
  // Does nothing to the list when the id is not in it.
  void RemoveActivatedBooster(const std::string& id);

  std::vector<TimedItemData> GetTimedItems() const { return Document().TimedItems; }
  // Appends without looking for an item of the same id, so a caller that wants to extend a period
  // must remove the old item first.
  void AddTimedItem(const TimedItemData& item);
  void RemoveTimedItem(const TimedItemData& item);

  // Holds the level index at the time of completion, or -1 when there was none.
  int CompletedCoreOnboardingLevelIndex() const {
    return Document().CompletedCoreOnboardingLevelIndex;
  }
  bool HasCompletedReportCoreOnboarding() const {
    return Document().HasCompletedReportCoreOnboarding;
  }
  int TutorialSeenCount() const { return Document().TutorialSeenCount; }
  void CoreOnboardingCompletedForCurrentLevel();
  void SetReportCoreOnboardingCompleted();
  void IncreaseTutorialSeenCount();

  // Its date getters parse the stored text and give the earliest date when it is empty.
  EndTurnSpinnerUserStateData EndTurnSpinnerData() const { return Document().EndTurnSpinnerData; }
  void SetNextEndTurnSpinnerDateTime(DateTime time);
  void SetNextEndTurnSpinnerSkips(int skips);
  void SetResetSkipDateTime(DateTime time);

  int GetTimesAddedChallengeWhenBotGoesOffline() const {
    return Document().TimesAddedChallengeWhenBotGoesOffline;
  }
  void IncreaseTimesAddedChallengeWhenBotGoesOffline();

  // These two are stored only with the next change of anything else.
  bool IsKeyringActive() const { return Document().IsKeyringActive; }
  void SetKeyringActive(bool active) { InMemory().IsKeyringActive = active; }
  DateTime LastViewedRvDropdownVideoDateTime() const {
    return ParsedOrEarliest(Document().LastViewedRvDropdownDateTime);
  }
  void SetLastViewedRvDropdown();

  // The server's copy has replaced this one.
  Event<> OnUpdateFromServerData;

 private:
  // Private, as it replaces everything held here. The base reaches it through the virtual call.
  void Adopt(CoreMetaProgressionUserStateData serverData) override;
  // The callback gets the tracks inside the document by reference and must not keep that reference
  // after it returns.
  void StoreTracks(const std::function<void(tessary::ProgressionTracks&)>& change);
};

}  // namespace tessary
