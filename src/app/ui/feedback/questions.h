// The widgets that ask a question and give its answer.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/ui/feedback/question_config.h"
#include "app/ui/feedback/survey_toggles.h"
#include "app/ui/feedback/text_input_rule.h"
#include "platform/engine/draw/box.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary {

// Sits beside the Text that shows a question's title.
class QuestionTitleText final : public Component {
 public:
  void SetQuestionTitle(const std::string& text, bool required);
  // The title with the mark of a question that must be answered.
  static std::string AddAsteriskToTitle(std::string_view title);

  void Describe(Fields& f) override { f("TitleText", _titleText); }

 private:
  Handle<Text> _titleText;  // The one on this object, unless given.
};

class Question : public Component {
 public:
  // Nothing happens without a configuration. One of another kind is logged, and hides the widget.
  void Initialize(std::shared_ptr<const QuestionConfig> questionConfig);
  // After Initialize.
  const QuestionConfig& Config() const { return *_config; }
  // Whether the answer will do. One that is required and missing may show that it is.
  virtual bool IsQuestionComplete() = 0;
  ResponseData GetQuestionResponse() const {
    return {_config->Id, Answer(), _config->ResponseLevel};
  }

  // Whether there is an answer now.
  Event<bool> OnValueChanged;

  void Describe(Fields& f) override { f("QuestionTitle", _questionTitle); }

 protected:
  // For the log.
  virtual std::string_view Name() const = 0;
  // Takes the configuration if it is of the widget's kind.
  virtual bool Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) = 0;
  // Sets the widget up after its title.
  virtual void InitQuestionVisuals() = 0;
  // Nothing is kept between two showings: an answer starts empty.
  virtual void TryLoadSavedConfidentialResponse() {}
  virtual std::string Answer() const = 0;

 private:
  Handle<QuestionTitleText> _questionTitle;
  std::shared_ptr<const QuestionConfig> _config;
};

class TextQuestion final : public Question {
 public:
  bool IsQuestionComplete() override;

  void Describe(Fields& f) override;

 private:
  std::string_view Name() const override { return "TextQuestion"; }
  bool Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) override;
  void InitQuestionVisuals() override;
  void TryLoadSavedConfidentialResponse() override { _inputField->SetText(""); }
  std::string Answer() const override { return _inputField->GetText(); }
  void ValidateTextInput(const std::string& inputText);
  void UpdateCharacterCountText();
  void ShowOutline(Color color);

  Handle<TextInput> _inputField;
  Handle<Text> _characterLimitText;
  Handle<Box> _outline;
  TextInputRule _textInputRule;
  std::shared_ptr<const TextQuestionConfig> _textQuestionConfig;
};

// Its object grows by a row for each option.
class MultipleChoiceQuestion final : public Question {
 public:
  bool IsQuestionComplete() override;

  void Describe(Fields& f) override;

 private:
  std::string_view Name() const override { return "MultipleChoiceQuestion"; }
  bool Accepts(const std::shared_ptr<const QuestionConfig>& questionConfig) override;
  void InitQuestionVisuals() override;
  // The chosen labels.
  std::string Answer() const override { return _surveyQuestionToggles->GetActiveTogglesData(); }
  std::vector<std::string> SortOptions() const;
  void InitToggles(const std::vector<std::string>& options, MultipleChoiceSelectionType selection);
  void ValuesChanged();

  Handle<SurveyToggle> _toggleSingleSource;
  Handle<SurveyToggle> _toggleMultipleSource;
  Handle<SceneObject> _toggleHolder;
  float _rowHeight = 0;
  Handle<SurveyQuestionToggles> _surveyQuestionToggles;
  std::vector<Handle<SurveyToggle>> _toggles;
  std::shared_ptr<const MultipleChoiceQuestionConfig> _multipleChoiceQuestionConfig;
};

}  // namespace tessary
