// The survey's own kinds of question: a choice between two options, a position on a slider, and
// an entry picked from a drop-down list.
#pragma once

#include <vector>

#include "app/ui/common/ui_button.h"
#include "app/ui/feedback/questions.h"
#include "app/ui/feedback/survey_toggles.h"
#include "platform/engine/ui/controls/slider.h"

namespace tessary::social {

// A question with two toggles. They are grouped in InitQuestionVisuals, so a required question can
// be asked for completeness, and any for its answer, only after that.
class BinaryQuestion final : public Question {
 public:
  // An optional question is complete even with both toggles off; a required one needs a toggle on.
  bool IsQuestionComplete() override {
    return !Config().RequiredField || _surveyQuestionToggles->IsAnyToggleOn();
  }
  void Describe(Fields& f) override;

 private:
  std::string_view Name() const override { return "BinaryQuestion"; }
  bool Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) override;
  void InitQuestionVisuals() override;
  std::string Answer() const override { return _surveyQuestionToggles->GetActiveTogglesData(); }

  Handle<SurveyToggle> _leftToggle, _rightToggle;
  // Set in InitQuestionVisuals, not bound by the layout like the two toggles.
  Handle<SurveyQuestionToggles> _surveyQuestionToggles;
  std::shared_ptr<const BinaryQuestionConfig> _binaryQuestionConfig;
};

// A slider of whole positions, with a marker between each two.
class SurveySlider final : public Component {
 public:
  void Initialize(SliderSize sliderSize);
  std::string GetValueString() const;
  // Looked up on the same object at each call, so there is no handle to bind or keep up to date.
  tessary::Slider& Control() const { return RequireComponent<tessary::Slider>(); }

  void Describe(Fields& f) override { f("Markers", _layoutGroup); }

 private:
  void SetupSliderDividers();

  // The parent of the markers. It may be unbound, and the slider then works without markers.
  Handle<SceneObject> _layoutGroup;
  std::vector<Handle<SceneObject>> _sectionMarkers;
  // Its numeric value is the number of positions, so the enumerators cannot be renumbered freely.
  SliderSize _sliderSize = SliderSize::Short;
};

class SliderQuestion final : public Question {
 public:
  // A slider rests on some position at all times, so there is no unanswered state to report, even
  // for a required question. Left untouched, it answers with its starting position in the middle.
  bool IsQuestionComplete() override { return true; }
  void Describe(Fields& f) override;

 private:
  std::string_view Name() const override { return "SliderQuestion"; }
  bool Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) override;
  void InitQuestionVisuals() override;
  std::string Answer() const override { return _slider->GetValueString(); }

  Handle<SurveySlider> _slider;
  Handle<Text> _minLabelText, _maxLabelText, _centralLabelText;
  std::shared_ptr<const SliderQuestionConfig> _sliderQuestionConfig;
};

// The list opens below its field; "-" stands first for no choice.
class DropdownQuestion final : public Question {
 public:
  static constexpr std::string_view kNoChoice = "-";

  // Index 0 is "-", so a required question needs index 1 or higher, while an optional one is
  // complete with "-".
  bool IsQuestionComplete() override { return !Config().RequiredField || _selected > 0; }
  void Select(int index);
  void Describe(Fields& f) override;

 private:
  std::string_view Name() const override { return "DropdownQuestion"; }
  bool Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) override;
  void InitQuestionVisuals() override;
  // Gives the entry as the setting has it, not its translation, so the answer does not depend on
  // the player's language. With no choice made it is "-". Before InitQuestionVisuals there are no
  // entries, and at() throws.
  std::string Answer() const override { return _entries.at(_selected); }
  void SetOpen(bool open);

  Handle<UIButton> _dropdownField;
  Handle<Text> _selectedText;
  Handle<SceneObject> _list;
  // The row that is cloned for each entry; it is not an entry itself.
  Handle<UIButton> _entryTemplate;
  std::vector<std::string> _entries;
  // An index into _entries, not into the config's options. Select is the only place that changes
  // it, and keeps it in range.
  int _selected = 0;
  std::shared_ptr<const DropDownQuestionConfig> _dropdownQuestionConfig;
};

}  // namespace tessary::social
