/*
 * Turns the quest system's data into the models behind the quest list and the day tabs. GetModel
 * sets up the tab indices, the filter and the container, and later updates or a tab switch refresh
 * that same container. Each refresh narrows the quests to the chosen type and states for the list,
 * but counts the tabs over the full set. _parameters and _container are created together, so a
 * check of the container covers both. Quest, objective and tab models are reused where possible,
 * so that whoever holds one sees its new values.
 */
#include "features/quests/tessary_quest_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <ranges>
#include <set>

#include "app/meta/feature_information/feature_information_system.h"
#include "features/quests/sprite_loader.h"
#include "features/quests/tessary_quest_system.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/text/format.h"
#include "platform/engine/terms/terms.h"

namespace tessary::quests {
namespace {

// A lower number comes earlier in the list. Ongoing and inactive quests share a rank, so the
// stable sort leaves them in the order they had. A value outside the enum goes last.
int StatePriority(QuestState state) {
  switch (state) {
    case QuestState::Unclaimed:
      return 0;
    case QuestState::Ongoing:
    case QuestState::Inactive:
      return 1;
    case QuestState::Completed:
      return 2;
  }
  return std::numeric_limits<int>::max();
}

// Null when the level index is negative or past the end, which callers treat as a quest without
// objectives or rewards. The pointer leads into the quest's own config and is good only as long as
// that quest data.
const QuestLevel* CurrentLevel(const QuestData& quest) {
  const auto& levels = quest.Config.Levels;
  const int index = quest.ProgressionData.CurrentLevel;
  return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

int ProgressOf(const QuestData& quest, const std::string& objective) {
  const auto& progression = quest.ProgressionData.Progression;
  const auto found = progression.find(objective);
  return found == progression.end() ? 0 : found->second;
}

// A fraction, not a number out of 100: 3 of 4 gives 0.75. It is not capped, so 6 of 4 gives 1.5. A
// threshold below 1 gives 0 and avoids a division by zero.
float Percentage(int progress, int threshold) {
  return threshold < 1 ? 0.0f : static_cast<float>(progress) / static_cast<float>(threshold);
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder
// cannot loop forever. The flag is set but never cleared here, which lets one flag gather the
// result of several calls.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to, bool& replaced) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
    replaced = true;
  }
}

}  // namespace

void TessaryQuestService::Inject(Container& container) {
  container.Fill(_system, _featureInformationSystem, _spriteLoader);
}

void TessaryQuestService::Initialize() {
  _system->OnQuestsUpdated.Unsubscribe(*this);
  _system->OnQuestsUpdated.Subscribe(*this, &TessaryQuestService::UpdateModel);
}

bool TessaryQuestService::IsQuestsEnabled() const { return _system->IsQuestsEnabled(); }

void TessaryQuestService::CheckQuestsWasEnabled() {
  OnQuestsEnabledChanged.Raise(_system->IsQuestsEnabled());
}

quenby::ModelPtr TessaryQuestService::GetModel() {
  // A type's place in the quest system's order becomes its tab index. The map is kept once it has
  // entries; while it is empty, the next GetModel asks again.
  if (_questTypeToTabs.empty()) {
    const std::vector<std::string> types = _system->GetQuestTypes();
    for (int index = 0; index < std::ssize(types); ++index) _questTypeToTabs[types[index]] = index;
  }
  if (!_container) {
    // Without any types QuestType stays unset, and the filter then lets no quest through.
    _parameters.emplace();
    // The first tab, in the quest system's order.
    for (const auto& [type, index] : _questTypeToTabs) {
      if (index == 0) _parameters->QuestType = type;
    }
    _parameters->QuestStates = std::vector<StringEnum<QuestState>>{
        QuestState::Inactive, QuestState::Ongoing, QuestState::Unclaimed, QuestState::Completed};
    _container = std::make_shared<QuestContainerModel>();
  }
  UpdateQuestModels(_system->ActiveQuests(), true);
  return _container;
}

// Turns the index back into its type. Choosing the current tab again changes nothing and keeps the
// cache, while an index with no type unsets the filter and so empties the list.
void TessaryQuestService::SetCurrentModel(int tabIndex) {
  if (!_container) return;
  std::optional<std::string> type;
  for (const auto& [key, index] : _questTypeToTabs) {
    if (index == tabIndex) type = key;
  }
  if (type == _parameters->QuestType) return;
  _parameters->QuestType = type;
  // Cleared before the refresh, which fills the cache again with the icons of the new tab.
  _spriteLoader->ClearCache();
  UpdateQuestModels(_system->ActiveQuests(), false);
}

void TessaryQuestService::ClaimQuest(const QuestModel& model) { _system->ClaimQuest(model.Id()); }

void TessaryQuestService::UpdateModel(const std::vector<QuestData>& questsData) {
  // Raised on each update, also when the value is the same or no model exists yet.
  CheckQuestsWasEnabled();
  if (_container) UpdateQuestModels(questsData, false);
}

void TessaryQuestService::UpdateQuestModels(const std::vector<QuestData>& questsData,
                                            bool isInitialChange) {
  UpdateQuestList(FilterQuestData(questsData));
  UpdateQuestTabs(questsData);
  // Read after the tabs are updated, so that new ones are covered too. Only GetModel passes true
  // and so marks the first unfinished day; any later refresh sets IsSelected to false on each tab.
  const int selected = _system->FirstUnfinishedDayIndex();
  for (const auto& tab : _container->QuestTabs())
    tab->IsSelected = isInitialChange && tab->TabIndex() == selected;
}

// The pointers lead into questsData, so the result must be used before that vector changes or goes
// away. If no states are set, nothing passes.
std::vector<const QuestData*> TessaryQuestService::FilterQuestData(
    const std::vector<QuestData>& questsData) const {
  std::vector<const QuestData*> filtered;
  for (const QuestData& quest : questsData) {
    const auto& states = _parameters->QuestStates;
    const bool stateShown =
        states &&
        std::ranges::find(*states, StringEnum(quest.ProgressionData.State)) != states->end();
    if (stateShown && _parameters->QuestType == quest.Config.Type) filtered.push_back(&quest);
  }
  return filtered;
}

// Matches models to quests by key. With models A and B and data for B and C, B is updated in
// place, C is appended and A is dropped. The work is done on a copy of the list, which replaces
// the old one at the end.
void TessaryQuestService::UpdateQuestList(const std::vector<const QuestData*>& filteredData) {
  std::vector<std::shared_ptr<QuestModel>> list = _container->Quests();
  std::set<std::string> keys;
  for (const QuestData* quest : filteredData) {
    keys.insert(quest->Config.Key);
    auto found = std::ranges::find_if(
        list, [&](const auto& model) { return model->Id() == quest->Config.Key; });
    std::shared_ptr<QuestModel> model;
    if (found != list.end()) {
      model = *found;
      UpdateQuestModel(*model, *quest);
    } else {
      model = list.emplace_back(CreateQuestModel(*quest));
    }
    // Both steps look up the config by the model's first objective, so they follow the create or
    // update. Reused models go through them too, as a change of state may have replaced their
    // objectives.
    AssignSprite(model);
    AssignFeatureInformation(*model);
  }
  std::erase_if(list, [&](const auto& model) { return !keys.contains(model->Id()); });
  std::ranges::stable_sort(list, {}, [](const std::shared_ptr<QuestModel>& model) {
    return StatePriority(model->State());
  });
  // Both values are taken before the move below, after which the list can no longer be relied on
  // for its size.
  _container->IsEmpty = list.empty();
  _container->Count = static_cast<int>(list.size());
  _container->Quests = std::move(list);
}

// Name and Duration are set here and not in UpdateQuestModel, so they stay as they are for the
// life of the model.
std::shared_ptr<QuestModel> TessaryQuestService::CreateQuestModel(
    const QuestData& questData) const {
  auto model = std::make_shared<QuestModel>();
  model->Id = questData.Config.Key;
  model->State = questData.ProgressionData.State;
  model->Duration = questData.Config.DurationDays;
  model->Objectives = GetObjectiveModels(questData);
  model->Rewards = GetRewardModels(questData);
  model->Name = Terms::Current().Translate(questData.Config.LocalisedName);
  model->Type = LocalizeDayType(questData.Config.Type);
  return model;
}

// A new state rebuilds the objectives and rewards from the current level. With the same state just
// the progress numbers change, and the objective models stay the same objects.
void TessaryQuestService::UpdateQuestModel(QuestModel& model, const QuestData& questData) const {
  if (questData.ProgressionData.State != model.State()) {
    model.State = questData.ProgressionData.State;
    model.Objectives = GetObjectiveModels(questData);
    model.Rewards = GetRewardModels(questData);
    if (!questData.Config.Type.empty()) model.Type = LocalizeDayType(questData.Config.Type);
  } else {
    UpdateObjectiveProgress(model, questData);
  }
}

void TessaryQuestService::UpdateObjectiveProgress(QuestModel& model, const QuestData& questData) {
  for (const auto& objective : model.Objectives()) {
    objective->Progress = ProgressOf(questData, objective->Id());
    objective->Percentage = Percentage(objective->Progress(), objective->Threshold());
  }
}

// Shows the first objective of the current level. The result is empty if there is no valid level,
// no objective or no config for it; the quest then stays in the list, but without icon or feature
// information.
std::vector<std::shared_ptr<QuestObjectiveModel>> TessaryQuestService::GetObjectiveModels(
    const QuestData& questData) const {
  const QuestLevel* level = CurrentLevel(questData);
  if (!level || level->Objectives.empty()) return {};
  const QuestObjective& objective = level->Objectives.front();
  const QuestObjectiveConfig* config = FindObjectiveConfig(objective.Key);
  if (!config) {
    CDebug::LogError("No config found for objective with id: " + objective.Key);
    return {};
  }
  auto model = std::make_shared<QuestObjectiveModel>();
  model->Id = objective.Key;
  // One objective reads in the singular, more in the plural.
  model->Description = objective.Threshold == 1 || !config->DescriptionPlural.HasValue()
                           ? config->Description
                           : config->DescriptionPlural;
  model->Threshold = objective.Threshold;
  model->Progress = ProgressOf(questData, objective.Key);
  model->Percentage = Percentage(model->Progress(), objective.Threshold);
  return {model};
}

std::vector<std::shared_ptr<RewardModel>> TessaryQuestService::GetRewardModels(
    const QuestData& questData) {
  std::vector<std::shared_ptr<RewardModel>> models;
  const QuestLevel* level = CurrentLevel(questData);
  if (!level) return models;
  for (const Reward& reward : level->Rewards) {
    auto& model = *models.emplace_back(std::make_shared<RewardModel>());
    model.Type = reward.Type;
    model.Id = reward.Id;
    model.Amount = reward.Amount;
  }
  return models;
}

// Null stands for a missing config asset as well as for an unknown id. The pointer leads into the
// asset's own list.
const QuestObjectiveConfig* TessaryQuestService::FindObjectiveConfig(
    const std::string& objectiveId) const {
  if (!_objectiveConfigs) return nullptr;
  const auto& configs = _objectiveConfigs->Configs;
  const auto found = std::ranges::find(configs, objectiveId, &QuestObjectiveConfig::ObjectiveId);
  return found == configs.end() ? nullptr : &*found;
}

void TessaryQuestService::AssignSprite(const std::shared_ptr<QuestModel>& questModel) {
  if (questModel->Objectives().empty()) {
    CDebug::LogError("No objectives found for the quest model: " + questModel->Id());
    return;
  }
  const std::string& objective = questModel->Objectives().front()->Id();
  const QuestObjectiveConfig* config = FindObjectiveConfig(objective);
  if (!config || !config->IconAssetReference) {
    CDebug::LogError("No valid config or icon asset reference found for objective: " + objective);
    return;
  }
  // A load that ends after a tab switch still reaches the model it was made for.
  std::weak_ptr<QuestModel> target = questModel;
  _spriteLoader->LoadSprite(config->IconAssetReference, config->IconAssetReference.Name(),
                            [target](Sprite sprite) {
                              if (const auto model = target.lock())
                                model->Sprite = std::move(sprite);
                            });
}

void TessaryQuestService::AssignFeatureInformation(QuestModel& questModel) {
  if (questModel.Objectives().empty()) {
    CDebug::LogError("No objectives found for the quest model: " + questModel.Id());
    return;
  }
  const std::string& objective = questModel.Objectives().front()->Id();
  const QuestObjectiveConfig* config = FindObjectiveConfig(objective);
  if (!config) {
    CDebug::LogError("No valid config or feature information found for objective: " + objective);
    return;
  }
  const auto& items = config->HowToFeatureInformationDatas;
  if (items.empty()) return;
  // The system receives the items as configured, with their translation keys, while the model
  // built below carries the translated texts. The title is the already translated quest name in
  // both.
  _featureInformationSystem->SetFeatureInformation(
      {.TitleKey = questModel.Name(), .FeatureInformationItems = items});

  auto information = std::make_shared<FeatureInformationModel>();
  information->TitleKey = questModel.Name();
  std::vector<std::shared_ptr<FeatureInformationItemModel>> itemModels;
  for (const FeatureInformationItem& item : items) {
    auto& itemModel = *itemModels.emplace_back(std::make_shared<FeatureInformationItemModel>());
    itemModel.TextTranslationKey = Terms::Current().Translate(item.TextTranslationKey);
    itemModel.ImageObjectKey = item.ImageObjectKey;
  }
  information->FeatureInformationItems = std::move(itemModels);
  information->FeatureInformationItemsCount = static_cast<int>(items.size());
  questModel.HowToFeatureInformation = std::move(information);
}

// Gives each quest type known to _questTypeToTabs one tab, found again by its index. The vector is
// a copy but its tabs are shared, so new values reach the container's tabs directly; the list
// itself is assigned again only if something changed.
void TessaryQuestService::UpdateQuestTabs(const std::vector<QuestData>& questsData) {
  std::vector<std::shared_ptr<TessaryQuestTabModel>> tabs = _container->QuestTabs();
  std::set<int> valid;
  bool changed = false;
  for (const std::string& type : _system->GetQuestTypes()) {
    const auto tabIndex = _questTypeToTabs.find(type);
    if (tabIndex == _questTypeToTabs.end()) continue;
    const int index = tabIndex->second;
    valid.insert(index);

    // Three quests with one objective each, one Completed and one Unclaimed with theirs met and
    // one Ongoing at 2 of 5, give total 3, progress 2, claimed 1 and unclaimed true.
    int total = 0, progress = 0, claimed = 0;
    bool unclaimed = false;
    for (const QuestData& quest : questsData) {
      if (quest.Config.Type != type) continue;
      ++total;
      claimed += quest.ProgressionData.State == QuestState::Completed;
      unclaimed |= quest.ProgressionData.State == QuestState::Unclaimed;
      if (const QuestLevel* level = CurrentLevel(quest)) {
        for (const QuestObjective& objective : level->Objectives) {
          const auto& progression = quest.ProgressionData.Progression;
          const auto found = progression.find(objective.Key);
          progress += found != progression.end() && found->second >= objective.Threshold;
        }
      }
    }
    const std::string text = LocalizeDayType(type);
    // Without the check on total, a day that has no quests yet would compare 0 with 0 and count as
    // fully claimed.
    const bool allClaimed = total > 0 && claimed == total;

    auto found =
        std::ranges::find_if(tabs, [&](const auto& tab) { return tab->TabIndex() == index; });
    if (found == tabs.end()) {
      auto& tab = *tabs.emplace_back(std::make_shared<TessaryQuestTabModel>());
      tab.TabIndex = index;
      // Appending may move the vector's storage, so the iterator is taken afresh.
      found = tabs.end() - 1;
      changed = true;
    }
    TessaryQuestTabModel& tab = **found;
    // Compared first, so that a tab with nothing new is not written and does not cause the list to
    // be assigned again. A day counts as unlocked once the data holds a quest of its type.
    if (tab.QuestType() != type || tab.LocalisedText() != text ||
        tab.DayIsUnlocked() != (total > 0) || tab.Progress() != progress ||
        tab.TotalQuests() != total || tab.AllQuestsClaimed() != allClaimed ||
        tab.HasUnclaimedQuests() != unclaimed) {
      tab.QuestType = type;
      tab.LocalisedText = text;
      tab.DayIsUnlocked = total > 0;
      tab.Progress = progress;
      tab.TotalQuests = total;
      tab.AllQuestsClaimed = allClaimed;
      tab.HasUnclaimedQuests = unclaimed;
      changed = true;
    }
  }
  // Drops the tabs whose type the quest system no longer lists.
  const auto removed =
      std::erase_if(tabs, [&](const auto& tab) { return !valid.contains(tab->TabIndex()); });
  if (removed > 0 || changed) _container->QuestTabs = std::move(tabs);
}

// Builds the shown day from the first run of digits in the type. For "day_3", the pattern "Day
// {0}" gives "Day 3". A blank type gives an empty text, and a type without digits is returned as
// it is.
std::string TessaryQuestService::LocalizeDayType(const std::string& type) {
  if (std::ranges::all_of(type, [](unsigned char c) { return std::isspace(c); })) return {};
  const auto digit = std::ranges::find_if(type, [](unsigned char c) { return std::isdigit(c); });
  if (digit == type.end()) return type;
  const auto end =
      std::find_if_not(digit, type.end(), [](unsigned char c) { return std::isdigit(c); });
  int number = 0;
  // The end is reached by adding the length, since the end iterator must not be dereferenced.
  // Leading zeros vanish, so "07" reads as 7, and a number too large for an int returns the type
  // unchanged.
  if (std::from_chars(&*digit, &*digit + (end - digit), number).ec != std::errc()) return type;

  const std::string format = Terms::Current().Translate("day_number");
  if (format.empty()) return type;
  const std::string shown = std::to_string(number);
  // A pattern that cannot be filled, such as one that asks for a second argument, is read for the
  // named placeholders instead.
  if (format.find("{0}") != std::string::npos) {
    try {
      return Format(format, number);
    } catch (const FormatError&) {
    }
  }
  const std::string day = Terms::Current().Translate("shop_day");
  std::string text = format;
  // Shared by the five replacements below, so one hit is enough. With "Tag" for shop_day and 3 as
  // the number, "{day} {number}" gives "Tag 3", and a pattern without any placeholder gives the
  // same through the last line.
  bool replaced = false;
  for (const char* placeholder : {"{number}", "{Number}"})
    ReplaceAll(text, placeholder, shown, replaced);
  for (const char* placeholder : {"{day}", "{Day}", "{DAY}"})
    ReplaceAll(text, placeholder, day, replaced);
  return replaced ? text : day + " " + shown;
}

}  // namespace tessary::quests
