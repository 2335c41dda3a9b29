// The authored side of the quests: how each objective counts and looks, and the reward boxes.
#pragma once

#include <string>
#include <vector>

#include "app/shell/records/giftbox_type.h"
#include "framework/quenby/localisation/localisation_key.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

// A report adds its value; replaces a lower one; or adds it unless it is 0, which starts over.
enum class QuestObjectiveOperation { Increment, HighScore, Streak };
TESSARY_ENUM(QuestObjectiveOperation, Increment, HighScore, Streak)

// One step of an explanation.
struct FeatureInformationItem {
  std::string TextTranslationKey;
  std::string ImageObjectKey;

  void Describe(Fields& f);
};

struct QuestObjectiveConfig {
  std::string ObjectiveId;
  std::vector<std::string> Stats;
  quenby::LocalisationKey Description;
  quenby::LocalisationKey DescriptionPlural;
  Sprite IconAssetReference;
  std::vector<FeatureInformationItem> HowToFeatureInformationDatas;
  QuestObjectiveOperation Mode = QuestObjectiveOperation::Increment;

  void Describe(Fields& f);
};

class QuestObjectiveConfigs final : public Asset {
 public:
  void Describe(Fields& f) override { f("Configs", Configs); }

  std::vector<QuestObjectiveConfig> Configs;
};

struct QuestProgressionBarItemConfig {
  GiftboxType GiftBoxType = GiftboxType::Common;
  Sprite Icon;

  void Describe(Fields& f);
};

class QuestProgressionBarItemConfigs final : public Asset {
 public:
  void Describe(Fields& f) override { f("Configs", Configs); }

  std::vector<QuestProgressionBarItemConfig> Configs;
};

}  // namespace tessary
