// The settings record of a live event, read from the remote settings: its names, reward ladder,
// entry level, welcome popup and views. Each kind of event derives its own record from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/meta/quests/quest_objective_configs.h"
#include "app/shell/records/scheduled_popup.h"
#include "features/live_events/data/reward_ladder.h"
#include "platform/core/data/fields.h"
#include "puzzle/model/settings/board_addons_settings.h"

namespace tessary {

class IRewardLadder {
 public:
  virtual ~IRewardLadder() = default;
  virtual const RewardLadder& GetRewardLadder() const = 0;
};

class ICollectionLadder {
 public:
  virtual ~ICollectionLadder() = default;
  virtual const std::string& GetCollectionItem() const = 0;
};

class GameEventData : public IRewardLadder {
 public:
  // Used where NameKey is blank.
  std::string Name;
  // Used where DescriptionKey is blank.
  std::string Description;
  std::string NameKey;
  std::string DescriptionKey;
  tessary::RewardLadder RewardLadder;
  // Won levels the player needs before the event shows or registers.
  int LevelRequirement = 0;
  // The priority of the board properties the event asks for in the next game.
  int CorePriority = 0;
  // When the welcome popup comes up; none when the settings say null.
  std::optional<ScheduledPopup> ScheduledPopupData = ScheduledPopup();
  // A badge asset that replaces the event's own home-screen badge.
  std::string BadgeResource;
  // Views of the popups; empty for the event's own.
  std::string MainViewResource;
  std::string WelcomeViewResource;
  std::string InfoViewResource;
  // The pages that explain how the event works.
  std::vector<FeatureInformationItem> FeatureInformationItems;

  const tessary::RewardLadder& GetRewardLadder() const override { return RewardLadder; }
  tessary::RewardLadder& GetRewardLadder() { return RewardLadder; }

  virtual void Describe(Fields& f);
};

// An event that counts one kind of collection message from finished games.
class CollectionMessageGameEventData : public GameEventData {
 public:
  // The key of the message that counts, compared exactly; its sprite is the event's item.
  std::string CollectionItem;

  const std::string& GetCollectionItem() const { return CollectionItem; }

  void Describe(Fields& f) override;
};

class CollectionGameEventData : public CollectionMessageGameEventData, public ICollectionLadder {
 public:
  // The add-ons asked for in the games played while the event runs.
  std::vector<puzzle::BoardAddonDefinitionConfig> BoardAddons;

  const std::string& GetCollectionItem() const override { return CollectionItem; }

  void Describe(Fields& f) override;
};

}  // namespace tessary
