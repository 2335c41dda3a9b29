/*
 * Names the fields under which the event settings records are read, one Describe per level of the
 * class chain. Each derived record runs its base's Describe first and then adds its own fields, so
 * a collection event carries the whole set.
 */
#include "features/live_events/data/game_event_data.h"

namespace tessary {

void GameEventData::Describe(Fields& f) {
  f("Name", Name, kNullIfEmpty)("Description", Description, kNullIfEmpty);
  f("NameKey", NameKey, kNullIfEmpty)("DescriptionKey", DescriptionKey, kNullIfEmpty);
  f("RewardLadder", RewardLadder)("LevelRequirement", LevelRequirement);
  f("CorePriority", CorePriority)("ScheduledPopupData", ScheduledPopupData);
  f("BadgeResource", BadgeResource, kNullIfEmpty);
  f("MainViewResource", MainViewResource, kNullIfEmpty);
  f("WelcomeViewResource", WelcomeViewResource, kNullIfEmpty);
  f("InfoViewResource", InfoViewResource, kNullIfEmpty);
  f("FeatureInformationItems", FeatureInformationItems);
}

void CollectionMessageGameEventData::Describe(Fields& f) {
  GameEventData::Describe(f);
  f("CollectionItem", CollectionItem, kNullIfEmpty);
}

void CollectionGameEventData::Describe(Fields& f) {
  // Goes through the direct base, which in turn calls GameEventData; calling GameEventData here
  // instead would lose CollectionItem.
  CollectionMessageGameEventData::Describe(f);
  f("BoardAddons", BoardAddons);
}

}  // namespace tessary
