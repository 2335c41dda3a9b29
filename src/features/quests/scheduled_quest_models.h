// What the quest screens show: the quests of the chosen day, the day tabs, and the group's bar of
// points with a reward box at each threshold.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/meta/feature_information/feature_information_model.h"
#include "app/meta/quests/quest_group_config.h"
#include "app/meta/quests/string_enum.h"
#include "app/shell/user_state/quest_progress.h"
#include "framework/quenby/localisation/localisation_key.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/services/service_base.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::quests {

// One goal of a quest, held in QuestModel::Objectives. The quoted names are separate from the C++
// members, so renaming a member leaves its string as it was.
class QuestObjectiveModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Id{*this, "Id"};
  quenby::Observable<quenby::LocalisationKey> Description{*this, "Description"};
  quenby::Observable<int> Progress{*this, "Progress"};
  quenby::Observable<float> Percentage{*this, "Percentage"};
  quenby::Observable<int> Threshold{*this, "Threshold"};
};

// A reward as plain observable values, used by QuestModel; the boxes on the bar hold Reward values
// instead.
class RewardModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Type{*this, "Type"};
  quenby::Observable<int> Amount{*this, "Amount"};
  quenby::Observable<std::string> Id{*this, "Id"};
};

// A quest as the screen binds to it. ClaimQuestRewardAction receives this model through its port
// and passes it to the service.
class QuestModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> Id{*this, "Id"};
  quenby::Observable<std::string> Name{*this, "Name"};
  quenby::Observable<std::string> Type{*this, "Type"};
  quenby::Observable<std::string> LocalisedType{*this, "LocalisedType"};
  quenby::Observable<QuestState> State{*this, "State"};
  quenby::Observable<int> Duration{*this, "Duration"};
  // Holds shared models with observables of their own, so an objective's progress can change
  // without the list being replaced.
  quenby::Observable<std::vector<std::shared_ptr<QuestObjectiveModel>>> Objectives{*this,
                                                                                   "Objectives"};
  quenby::Observable<std::vector<std::shared_ptr<RewardModel>>> Rewards{*this, "Rewards"};
  quenby::Observable<Sprite> Sprite{*this, "Sprite"};
  quenby::Observable<std::shared_ptr<FeatureInformationModel>> HowToFeatureInformation{
      *this, "HowToFeatureInformation"};
};

// One day of the quest screen.
class TessaryQuestTabModel final : public quenby::Model {
 public:
  // TessarySwitchQuestTabAction passes this number to the service to choose the current day.
  quenby::Observable<int> TabIndex{*this, "TabIndex"};
  quenby::Observable<std::string> QuestType{*this, "QuestType"};
  quenby::Observable<std::string> LocalisedText{*this, "LocalisedText"};
  quenby::Observable<bool> DayIsUnlocked{*this, "DayIsUnlocked"};
  // Objectives done, of the type's quests.
  quenby::Observable<int> Progress{*this, "Progress"};
  quenby::Observable<int> TotalQuests{*this, "TotalQuests"};
  quenby::Observable<bool> AllQuestsClaimed{*this, "AllQuestsClaimed"};
  quenby::Observable<bool> IsSelected{*this, "IsSelected"};
  quenby::Observable<bool> HasUnclaimedQuests{*this, "HasUnclaimedQuests"};
};

// IsEmpty, Count and Quests are independent values, and nothing here derives one from another.
// Code that replaces the quests must set the other two as well, or the screen shows a state that
// does not fit.
class QuestContainerModel final : public quenby::Model {
 public:
  // Starts true so that it agrees with the list before any quests are put in.
  quenby::Observable<bool> IsEmpty{*this, "IsEmpty", true};
  quenby::Observable<int> Count{*this, "Count"};
  quenby::Observable<std::vector<std::shared_ptr<QuestModel>>> Quests{*this, "Quests"};
  quenby::Observable<std::vector<std::shared_ptr<TessaryQuestTabModel>>> QuestTabs{*this,
                                                                                   "QuestTabs"};
};

// A reward box on the bar. Its sprite and threshold are fixed once it is made, and tell no one.
class QuestGroupProgressBarRewardItem final : public quenby::Model {
 public:
  // Writes a plain member, so a view that has already read the sprite is not told. Call it before
  // the item is handed out.
  void SetSprite(tessary::Sprite sprite) { _sprite = std::move(sprite); }
  void SetThreshold(int threshold) { _threshold = threshold; }
  int Threshold() const { return _threshold; }

  // Unlike the sprite and the threshold, this is observable and may change while the item is
  // shown.
  quenby::Observable<std::vector<Reward>> Rewards{*this, "Rewards"};
  quenby::Observable<bool> IsClaimed{*this, "IsClaimed"};

 private:
  tessary::Sprite _sprite;
  int _threshold = 0;
  // Puts the plain member within reach of bindings under a name. The function reads _sprite
  // through the captured this, so it returns the current value when run, and the item must stay at
  // its address.
  quenby::Computed _spriteProperty{*this, "Sprite",
                                   [this] { return quenby::DynamicValue(_sprite); }};
  quenby::Computed _thresholdProperty{*this, "Threshold",
                                      [this] { return quenby::DynamicValue(_threshold); }};
};

// The state of the whole group's bar: its points, its end, and its reward boxes.
class QuestGroupProgressionModel final : public quenby::Model {
 public:
  quenby::Observable<int> CurrentPoints{*this, "CurrentPoints"};
  quenby::Observable<int> TotalPoints{*this, "TotalPoints"};
  // Its type is a point in time, not a span, so a countdown has to subtract the current time from
  // it.
  quenby::Observable<DateTimeOffset> TimeLeft{*this, "TimeLeft"};
  quenby::Observable<std::vector<std::shared_ptr<QuestGroupProgressBarRewardItem>>>
      ProgressBarItems{*this, "ProgressBarItems"};
  // Kept apart from IsClaimed on the boxes; nothing here keeps the two in step, so a claim has to
  // update both.
  quenby::Observable<std::vector<GroupRewardThreshold>> ClaimedRewards{*this, "ClaimedRewards"};
  quenby::Observable<bool> HasUnclaimedQuests{*this, "HasUnclaimedQuests"};
};

// Which quests a list shows: one type, in some states.
class ScheduledQuestsModelParameters final : public quenby::IModelParameters {
 public:
  // Absent and empty are different values here: the two do not compare equal.
  std::optional<std::string> QuestType;
  // As with the type, absent states are not the same as an empty list.
  std::optional<std::vector<StringEnum<QuestState>>> QuestStates;

  // The states count as a set.
  bool operator==(const ScheduledQuestsModelParameters& other) const;
  // Must agree with operator==: parameters that compare equal need the same hash. A new field that
  // goes into the hash has to go into the comparison too.
  std::size_t Hash() const;
  void Describe(Fields& f) override;
};

}  // namespace tessary::quests
