/*
 * Builds the three kinds of question from their configs and keeps what their answers are read
 * from. Accepts checks the kind of the config and stores it, and InitQuestionVisuals then relies
 * on that stored pointer, so it must not run unless Accepts returned true. The slider and the
 * drop-down also choose a starting position there, so they have a value to report before the
 * player touches them.
 */
#include "features/social/survey/survey_questions.h"

#include <cmath>

#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::social {
namespace {

// A label may be a term or the words themselves; what the terms do not contain is shown unchanged.
std::string Translated(const std::string& label) {
  const Terms& terms = Terms::Current();
  return terms.Contains(label) ? terms.Translate(label) : label;
}

// An empty label hides its whole object, and a later label with words brings it back.
void ShowLabel(const Handle<Text>& text, const std::string& label) {
  if (!text) return;
  text->Object().SetActive(!label.empty());
  text->SetText(Translated(label));
}

}  // namespace

void BinaryQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("LeftToggle", _leftToggle)("RightToggle", _rightToggle);
}

// A config of another kind casts to null, so the question refuses it. One that fits is shared, not
// copied.
bool BinaryQuestion::Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) {
  _binaryQuestionConfig = std::dynamic_pointer_cast<const BinaryQuestionConfig>(questionConfig);
  return _binaryQuestionConfig != nullptr;
}

void BinaryQuestion::InitQuestionVisuals() {
  _leftToggle->Initialize(_binaryQuestionConfig->LeftOptionLabel);
  _rightToggle->Initialize(_binaryQuestionConfig->RightOptionLabel);
  // Uses the component that the template already has, or adds one, so the template need not carry
  // it.
  _surveyQuestionToggles = Object().GetOrAddComponent<SurveyQuestionToggles>();
  _surveyQuestionToggles->Initialize({_leftToggle, _rightToggle}, 1);
}

// The size is the number of positions, which run from 0 to size - 1. The slider starts in the
// middle, rounded up: 5 positions start at ceil(4 / 2) = 2, and 4 positions at ceil(1.5) = 2, the
// upper of the two middle ones. The range is set before the value, so that the start lies within
// the range in force.
void SurveySlider::Initialize(SliderSize sliderSize) {
  _sliderSize = sliderSize;
  const int positions = static_cast<int>(sliderSize);
  tessary::Slider& slider = Control();
  slider.SetWholeNumbers(true);
  slider.SetRange(0, static_cast<float>(positions - 1));
  slider.SetValue(std::ceil(static_cast<float>(positions - 1) / 2));
  SetupSliderDividers();
}

// Markers come from the layout and are only switched on or off, never created. Between 5 positions
// there are 4 gaps, so markers 0 to 3 show and the rest are hidden. The layout therefore needs as
// many markers as its longest slider has gaps.
void SurveySlider::SetupSliderDividers() {
  if (!_layoutGroup) return;
  // Emptied first, so that a second Initialize does not list the same markers twice.
  _sectionMarkers.clear();
  for (SceneObject* marker : _layoutGroup->Children()) _sectionMarkers.emplace_back(*marker);
  const std::size_t shown = static_cast<std::size_t>(_sliderSize) - 1;
  for (std::size_t i = 0; i < _sectionMarkers.size(); ++i) _sectionMarkers[i]->SetActive(i < shown);
}

// Rounds before converting, since a plain cast would turn 1.9999 into 1. The text counts from
// zero: the leftmost position gives "0".
std::string SurveySlider::GetValueString() const {
  return std::to_string(static_cast<int>(std::lround(Control().Value())));
}

void SliderQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("Slider", _slider)("MinLabelText", _minLabelText)("MaxLabelText", _maxLabelText);
  f("CentralLabelText", _centralLabelText);
}

bool SliderQuestion::Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) {
  _sliderQuestionConfig = std::dynamic_pointer_cast<const SliderQuestionConfig>(questionConfig);
  return _sliderQuestionConfig != nullptr;
}

void SliderQuestion::InitQuestionVisuals() {
  _slider->Initialize(_sliderQuestionConfig->SliderSize);
  ShowLabel(_minLabelText, _sliderQuestionConfig->MinLabel);
  ShowLabel(_maxLabelText, _sliderQuestionConfig->MaxLabel);
  ShowLabel(_centralLabelText, _sliderQuestionConfig->CentralLabel);
}

void DropdownQuestion::Describe(Fields& f) {
  Question::Describe(f);
  f("DropdownField", _dropdownField)("SelectedText", _selectedText)("List", _list);
  f("EntryTemplate", _entryTemplate);
}

bool DropdownQuestion::Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) {
  _dropdownQuestionConfig = std::dynamic_pointer_cast<const DropDownQuestionConfig>(questionConfig);
  return _dropdownQuestionConfig != nullptr;
}

// Puts "-" at index 0, so option k of the config sits at k + 1. Meant to run once: a second run
// would add another set of rows to the list.
void DropdownQuestion::InitQuestionVisuals() {
  _entries = {std::string(kNoChoice)};
  for (const std::string& option : _dropdownQuestionConfig->DropDownOptions)
    _entries.push_back(option);
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    UIButton& entry = Clone(*_entryTemplate, &*_list);
    // The entry is a copy of the template, placed in the list and switched on explicitly, so the
    // template itself can stay inactive.
    entry.Object().SetActive(true);
    entry.SetText(Translated(_entries[i]));
    // The index is captured by value, because i is gone by the time of a click.
    entry.OnButtonClick.Subscribe(*this, [this, i] { Select(static_cast<int>(i)); });
  }
  _dropdownField->OnButtonClick.Subscribe(*this, [this] { SetOpen(!_list->IsActiveSelf()); });
  // Shows "-" in the field and also closes the list, so the question starts closed.
  Select(0);
}

// Holds the index within the entries: with six of them, 9 becomes 5 and -1 becomes 0. This needs
// at least one entry, which "-" provides once InitQuestionVisuals has run.
void DropdownQuestion::Select(int index) {
  _selected = std::clamp(index, 0, static_cast<int>(_entries.size()) - 1);
  _selectedText->SetText(Translated(_entries[_selected]));
  SetOpen(false);
}

void DropdownQuestion::SetOpen(bool open) {
  _list->SetActive(open);
  _list->SetAsLastSibling();
  // Comes after SetActive, so the layout is made for a list that is already active. A closing list
  // needs none.
  if (open) Layout::RebuildNow(*_list);
}

}  // namespace tessary::social
