/*
 * Names the fields of the objective, explanation and progress bar configurations for Fields; the
 * two assets that hold the lists describe themselves in the header.
 */
#include "app/meta/quests/quest_objective_configs.h"

namespace tessary {

void FeatureInformationItem::Describe(Fields& f) {
  f("TextTranslationKey", TextTranslationKey)("ImageObjectKey", ImageObjectKey);
}

void QuestObjectiveConfig::Describe(Fields& f) {
  f("ObjectiveId", ObjectiveId)("Stats", Stats)("Description", Description);
  f("DescriptionPlural", DescriptionPlural)("IconAssetReference", IconAssetReference);
  f("HowToFeatureInformationDatas", HowToFeatureInformationDatas)("Mode", Mode);
}

void QuestProgressionBarItemConfig::Describe(Fields& f) {
  f("GiftBoxType", GiftBoxType)("Icon", Icon);
}

}  // namespace tessary
