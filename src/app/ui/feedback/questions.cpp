/*
 * Turns a question's configuration into a working widget, and the widget's state into an answer.
 * Question::Initialize sets the order: Accepts checks the kind and keeps a typed pointer, the
 * title is translated, and InitQuestionVisuals builds the rest from that pointer. From then on
 * edits and toggles raise OnValueChanged with whether there is an answer, while IsQuestionComplete
 * judges whether the answer will do. The widgets use their typed configuration without a null
 * check, so Initialize must have succeeded before they are used.
 */
#include "app/ui/feedback/questions.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/shell/records/list_extensions.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

constexpr std::string_view kRequiredMark = "<color=#FF5BC5> *</color>";
// The counter shows once the text fills this share of its room.
constexpr double kCounterShownAbove = 0.7;
constexpr Color kOutlineColor = Color::FromRgb(0x9799FF);
constexpr Color kMissingAnswerColor = Color::FromRgb(0xFF5CC6);
// How many options may be chosen at once for a selection type other than Multiple.
constexpr int kMaxOfOne = 1;
constexpr int kMaxOfThree = 3;

// Counts decoded characters rather than bytes, so "é" is 1 although UTF-8 stores it in two bytes.
int LengthOf(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace

void QuestionTitleText::SetQuestionTitle(const std::string& text, bool required) {
  if (!_titleText) _titleText = GetComponent<Text>();
  if (_titleText) _titleText->SetText(required ? AddAsteriskToTitle(text) : text);
}

std::string QuestionTitleText::AddAsteriskToTitle(std::string_view title) {
  return std::string(title).append(kRequiredMark);
}

void Question::Initialize(std::shared_ptr<const QuestionConfig> questionConfig) {
  if (!questionConfig) return;
  // Accepts does more than test: it stores the typed pointer, or null on a mismatch. _config is
  // set only afterwards, so a rejected configuration never becomes Config().
  if (!Accepts(questionConfig)) {
    CDebug::LogErrorFormat(
        LogSource{this}, "<color=green>[Survey] {0}</color>",
        fmt::format("Invalid question config type passed to {} Initialize.", Name()));
    Object().SetActive(false);
    return;
  }
  _config = std::move(questionConfig);
  if (_questionTitle) {
    // The title is a term, so it is translated before the mark is added; with the mark it would no
    // longer be the same term.
    _questionTitle->SetQuestionTitle(Terms::Current().Translate(_config->Title),
                                     _config->RequiredField);
  }
  InitQuestionVisuals();
}

bool TextQuestion::Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) {
  _textQuestionConfig = std::dynamic_pointer_cast<const TextQuestionConfig>(questionConfig);
  return _textQuestionConfig != nullptr;
}

void TextQuestion::InitQuestionVisuals() {
  _inputField->SetCharacterLimit(_textQuestionConfig->MaxCharacters);
  _inputField->TextChanged.Subscribe(*this, &TextQuestion::ValidateTextInput);
  // Chosen before the field is emptied, because setting the text can bring ValidateTextInput into
  // play, which needs the rule.
  _textInputRule = TextInputRule::GetInputRuleForQuestionId(_textQuestionConfig->Id);
  TryLoadSavedConfidentialResponse();
  UpdateCharacterCountText();
}

// A correction is typed in again and checked again, until nothing more is taken off.
void TextQuestion::ValidateTextInput(const std::string& inputText) {
  _inputField->SetText(_textInputRule.TextValidator(inputText));
  UpdateCharacterCountText();
  // Takes back the colour that a failed IsQuestionComplete left on the outline.
  ShowOutline(kOutlineColor);
  OnValueChanged.Raise(!Answer().empty());
}

void TextQuestion::UpdateCharacterCountText() {
  const int limit = _textQuestionConfig->MaxCharacters;
  const int length = LengthOf(Answer());
  _characterLimitText->SetText(fmt::format("{}/{}", length, limit));
  // A limit of 25 gives 17.5, so the counter appears from the 18th character. With a limit of 0 or
  // less it stays hidden.
  _characterLimitText->Object().SetActive(limit > 0 && length > limit * kCounterShownAbove);
}

bool TextQuestion::IsQuestionComplete() {
  const std::string answer = Answer();
  const int length = LengthOf(answer);
  // An optional question is complete whatever was typed. A required one needs a length within both
  // bounds, which are inclusive (with 1 and 20, both 1 and 20 characters pass), and the characters
  // that the rule asks for.
  const bool complete = !Config().RequiredField || (_textQuestionConfig->MinCharacters <= length &&
                                                    length <= _textQuestionConfig->MaxCharacters &&
                                                    _textInputRule.HoldsRequiredChars(answer));
  if (!complete) ShowOutline(kMissingAnswerColor);
  return complete;
}

void TextQuestion::ShowOutline(Color color) {
  if (_outline) _outline->SetBorderColor(color);
}

void TextQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("InputField", _inputField)("CharacterLimitText", _characterLimitText)("Outline", _outline);
}

bool MultipleChoiceQuestion::Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) {
  _multipleChoiceQuestionConfig =
      std::dynamic_pointer_cast<const MultipleChoiceQuestionConfig>(questionConfig);
  return _multipleChoiceQuestionConfig != nullptr;
}

void MultipleChoiceQuestion::InitQuestionVisuals() {
  const MultipleChoiceSelectionType selection =
      _multipleChoiceQuestionConfig->MultipleChoiceSelectionType;
  const std::vector<std::string> options = SortOptions();
  // The toggles must exist before SurveyQuestionToggles is initialized below, since it is given
  // the finished list.
  InitToggles(options, selection);
  using enum MultipleChoiceSelectionType;
  // For Multiple the limit equals the number of options, so it never stops a choice.
  const int maxActiveToggles = selection == One     ? kMaxOfOne
                               : selection == Three ? kMaxOfThree
                                                    : static_cast<int>(options.size());
  _surveyQuestionToggles = Object().GetOrAddComponent<SurveyQuestionToggles>();
  _surveyQuestionToggles->Initialize(_toggles, maxActiveToggles);
  _surveyQuestionToggles->OnTogglesChanged.Subscribe(*this, &MultipleChoiceQuestion::ValuesChanged);
  TryLoadSavedConfidentialResponse();
}

std::vector<std::string> MultipleChoiceQuestion::SortOptions() const {
  using enum MultipleChoiceOptionShuffleType;
  // A copy, because the configuration is shared and const and must keep its own order.
  std::vector<std::string> options = _multipleChoiceQuestionConfig->Options;
  if (options.size() < 2) return options;
  switch (_multipleChoiceQuestionConfig->MultipleChoiceOptionShuffleType) {
    case Off:
      break;
    case All:
      ListExtensions::Shuffle(options);
      break;
    case AllExceptFirst:
      ListExtensions::ShuffleAllExceptFirst(options);
      break;
    case AllExceptLast:
      ListExtensions::ShuffleAllExceptLast(options);
      break;
  }
  return options;
}

void MultipleChoiceQuestion::InitToggles(const std::vector<std::string>& options,
                                         MultipleChoiceSelectionType selection) {
  // The single toggle also stands in when no multiple one is set. That doesn't limit the choice to
  // one: the limit is maxActiveToggles.
  const bool single = selection == MultipleChoiceSelectionType::One || !_toggleMultipleSource;
  const SurveyToggle& source = single ? *_toggleSingleSource : *_toggleMultipleSource;
  for (const std::string& option : options) {
    SurveyToggle& toggle = Clone(source, &*_toggleHolder);
    toggle.Initialize(option);
    _toggles.emplace_back(toggle);
    // Four options with a row height of 40 add 160 to the height, which the popup view then reads
    // to size itself.
    GetTransform().SetSizeDelta(GetTransform().SizeDelta() + Vec2{0, _rowHeight});
  }
}

void MultipleChoiceQuestion::ValuesChanged() {
  OnValueChanged.Raise(_surveyQuestionToggles->IsAnyToggleOn());
}

bool MultipleChoiceQuestion::IsQuestionComplete() {
  // One chosen toggle is enough, even where three or more are allowed.
  return !Config().RequiredField || _surveyQuestionToggles->IsAnyToggleOn();
}

void MultipleChoiceQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("ToggleSingleSource", _toggleSingleSource)("ToggleMultipleSource", _toggleMultipleSource);
  f("ToggleHolder", _toggleHolder)("RowHeight", _rowHeight);
}

}  // namespace tessary
