// The document of the player's account-wide facts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/user_state/quest_progress.h"
#include "app/shell/user_state/user_state_versioned.h"

namespace tessary {

// Dates are held as text. Each starts empty, which stands for a date that was never set.
struct ApplicationData {
  std::string RegistrationDate;
  std::string LastActiveDate;
  std::string AdFreeUntilDateTime;

  void Describe(Fields& f);
};

// A new document has every switch on.
struct ApplicationSettingsData {
  bool SfxEnabled = true;
  bool MusicEnabled = true;
  bool HapticFeedbackEnabled = true;
  bool AutoRematchEnabled = true;

  void Describe(Fields& f);
};

// Reward is 0 and Friend is 1, so a kind inserted before them would renumber them.
enum class SlotType { Reward, Friend };

struct SerializableCoinDropSlotModel {
  // The member hides the enum of the same name, hence the qualified type.
  tessary::SlotType SlotType = SlotType::Reward;
  int SlotIndex = 0;
  std::string SlotText;
  std::int64_t FriendId = 0;

  void Describe(Fields& f);
};

// Both dates are text that the model reads through ParsedOrEarliest, so an empty one counts as the
// earliest date.
struct FriendArcadeData {
  // Empty while no round is under way.
  std::vector<SerializableCoinDropSlotModel> SlotModels;
  int CurrentRewardLadderIndex = 0;
  std::string ArcadePlayedDateTime;
  std::string RewardClaimedDateTime;
  bool WelcomePopupShown = false;

  void Describe(Fields& f);
};

struct RateUsData {
  bool HasRated = false;
  int TimesOpened = 0;
  DateTime LastTimeOpened;

  void Describe(Fields& f);
};

// Several members carry the name of their own type, so those types have to be written with the
// namespace.
struct ApplicationUserStateData : UserStateDataVersioned {
  tessary::ApplicationData ApplicationData;
  tessary::ApplicationSettingsData ApplicationSettingsData;
  tessary::FriendArcadeData FriendArcadeData;
  tessary::RateUsData RateUsData;
  tessary::ActiveQuestsData ActiveQuestsData;
  tessary::QuestProgressionRewardData QuestProgressionRewardData;
  FeatureActivity FirstWeekTasksActivity;

  void Describe(Fields& f);
};

}  // namespace tessary
