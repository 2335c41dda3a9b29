// The player's way through the renovation, the league and the level ladder. Changes of the level
// and the experience ask for a write to the server; the others leave that to their callers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/user_state/meta_progression_user_state_data.h"

namespace tessary {

class IReadOnlyMetaProgressionUserStateModel {
 public:
  virtual ~IReadOnlyMetaProgressionUserStateModel() = default;

  virtual DateTime RefillTime() const = 0;
  virtual int CurrentDestination() const = 0;
  virtual int CurrentLocation() const = 0;
  virtual int CurrentTask() const = 0;
  virtual int TasksCompleted() const = 0;
  virtual int LocationsCompleted() const = 0;
  virtual std::int64_t Level() const = 0;
  virtual std::optional<tessary::VipLeagueData> VipLeagueData() const = 0;

  // The task now current, the id of the one completed, and whether to skip the animation.
  Event<int, std::string, bool> CompletedTasksUpdated;
  Event<DateTime> RefillTimeUpdated;
  // The new index, and whether it was jumped to.
  Event<int, bool> CompletedLocationsChanged;
  Event<int, bool> CompletedDestinationsChanged;
};

class MetaProgressionUserStateModel final
    : public UserStatePersistedDataVersioned<MetaProgressionUserStateData>,
      public IReadOnlyMetaProgressionUserStateModel {
 public:
  explicit MetaProgressionUserStateModel(vantor::Environment environment)
      : UserStatePersistedDataVersioned(environment, "meta_progression") {}

  std::int64_t Level() const override { return Document().Level; }
  std::int64_t SeenLevel() const { return Document().SeenLevel; }
  std::int64_t Experience() const { return Document().Experience; }
  std::int64_t SeenExperience() const { return Document().SeenExperience; }
  void SetLevel(std::int64_t level);
  // At most the level is stored; the event tells what was asked for.
  void SetSeenLevel(std::int64_t level);
  void ClampLevel();
  void SetExperience(std::int64_t experience);
  void AddExperience(std::int64_t amount) { SetExperience(Experience() + amount); }
  void SetSeenExperience(std::int64_t experience);
  Event<std::int64_t> SeenLevelUpdated;

  int CurrentDestination() const override { return Document().CurrentDestination; }
  int CurrentLocation() const override { return Document().CurrentLocation; }
  int CurrentTask() const override { return Document().CurrentTask; }
  int TasksCompleted() const override { return Document().TasksCompleted; }
  int LocationsCompleted() const override { return Document().LocationsCompleted; }
  void SetTaskComplete(const std::string& taskId);
  // Completes the destination too, with its last location.
  void SetLocationComplete(int locationsInDestination);
  void SetDestinationComplete();
  void SetProgress(int destination, int location);
  void SetTask(int task);
  void ResetTasks();
  // These two only tell the views.
  void SetTaskCompleteWithoutAnimation(const std::string& taskId);
  void ResetTaskVisuals() { ResetAllTasks.Raise(); }
  Event<> ResetAllTasks;

  // What the remaining tasks cost, counted only until that exceeds `coins`.
  std::int64_t CoinAmountToCompleteRemainingContent(vantor::ICommonMethods& commonMethods,
                                                    std::int64_t coins) const;

  std::optional<tessary::VipLeagueData> VipLeagueData() const override {
    return Document().CurrentVipLeague;
  }
  void SetCurrentVipLeagueData(std::optional<tessary::VipLeagueData> league);
  // These throw while there is no league.
  void AddVipPointsEarned(int amount);
  void SetCurrentPosition(int position);
  void SetVipLastUpdateMillis(std::int64_t millis);
  void UpdateBotDataList(const std::vector<LeaderboardBotPersistedData>& bots);

  DateTime RefillTime() const override { return Document().RefillTime; }
  DateTime LastTimePlayed() const { return Document().LastTimePlayed; }
  bool HaveLikedOnFaceBook() const { return Document().HaveLikedOnFaceBook; }
  bool HaveReceivedFacebookReward() const { return Document().HaveReceivedFacebookReward; }
  void SetFreeCurrencyRefillTime(DateTime time);
  void UpdateLastTimePlayed();
  void SetHaveLikedOnFacebook(bool liked);
  void SetHaveReceivedFacebookReward(bool received);

 private:
  void Adopt(MetaProgressionUserStateData serverData) override;
};

}  // namespace tessary
