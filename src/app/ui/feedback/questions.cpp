#include "app/ui/feedback/questions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/shell/records/list_extensions.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

std::vector<std::string> SortOptions(const MultipleChoiceQuestionConfig& config) {
  using enum MultipleChoiceOptionShuffleType;
  std::vector<std::string> options = config.Options;
  const MultipleChoiceOptionShuffleType shuffle = config.MultipleChoiceOptionShuffleType;
  if (shuffle == All) ListExtensions::Shuffle(options);
  if (shuffle == AllExceptFirst) ListExtensions::ShuffleAllExceptFirst(options);
  if (shuffle == AllExceptLast) ListExtensions::ShuffleAllExceptLast(options);
  return options;
}

Text& LabelOf(const Toggle& option) {
  return *option.GetComponentInChildren<Text>(Include::Inactive);
}

}  // namespace

void Question::Initialize(std::shared_ptr<const QuestionConfig> config) {
  Object().SetActive(true);
  if (!InitQuestionVisuals(config.get())) {
    throw std::invalid_argument("Question config is null or incorrect type");
  }
  _config = std::move(config);
  _questionTitle->SetText(Terms::Current().Translate(_config->Title) +
                          (_config->RequiredField ? "<color=#FF5BC5> *</color>" : ""));
}

bool TextQuestion::InitQuestionVisuals(const QuestionConfig* config) {
  const auto* text = dynamic_cast<const TextQuestionConfig*>(config);
  if (!text) return false;
  const int limit = text->MaxCharacters;
  _inputField->SetCharacterLimit(limit);
  _inputField->TextChanged.Subscribe(*this, [this, limit](const std::string& typed) {
    UpdateCharacterCountText(limit);
    OnValueChanged.Raise(!typed.empty());
  });
  UpdateCharacterCountText(limit);
  return true;
}

void TextQuestion::UpdateCharacterCountText(int limit) {
  constexpr double kShownAbove = 0.7;
  const auto length = static_cast<int>(DecodeUtf8(Answer()).size());
  _characterLimitText->SetText(fmt::format("{}/{}", length, limit));
  _characterLimitText->Object().SetActive(limit > 0 && length > limit * kShownAbove);
}

void TextQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("InputField", _inputField)("CharacterLimitText", _characterLimitText);
}

bool MultipleChoiceQuestion::InitQuestionVisuals(const QuestionConfig* config) {
  const auto* choice = dynamic_cast<const MultipleChoiceQuestionConfig*>(config);
  if (!choice) return false;
  const MultipleChoiceSelectionType selection = choice->MultipleChoiceSelectionType;
  if (selection == MultipleChoiceSelectionType::One) _toggleHolder->AddComponent<ToggleGroup>();
  if (selection == MultipleChoiceSelectionType::Three) _maxActiveToggles = 3;
  for (const std::string& option : SortOptions(*choice)) AddOption(option);
  return true;
}

void MultipleChoiceQuestion::AddOption(const std::string& term) {
  Toggle& option = Clone(*_toggleSource, &*_toggleHolder);
  LabelOf(option).SetTerm(term);
  option.ValueChanged.Subscribe(*this, [this](bool) { ValuesChanged(); });
  _toggles.emplace_back(option);
  GetTransform().SetSizeDelta(GetTransform().SizeDelta() + Vec2{0, _rowHeight});
}

void MultipleChoiceQuestion::ValuesChanged() {
  const auto chosen = std::ranges::count_if(_toggles, [](auto& option) { return option->IsOn(); });
  const bool isFull = _maxActiveToggles > 0 && chosen >= _maxActiveToggles;
  for (const auto& option : _toggles) option->SetInteractable(!isFull || option->IsOn());
  OnValueChanged.Raise(chosen > 0);
}

std::string MultipleChoiceQuestion::Answer() const {
  std::vector<std::string> labels;
  for (const auto& option : _toggles) {
    if (option->IsOn()) labels.push_back(LabelOf(*option).GetText());
  }
  return fmt::to_string(fmt::join(labels, ", "));
}

void MultipleChoiceQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("ToggleSource", _toggleSource)("ToggleHolder", _toggleHolder)("RowHeight", _rowHeight);
}

}  // namespace tessary
