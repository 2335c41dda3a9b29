// The widgets that ask a question and give its answer.
#pragma once

#include <memory>
#include <vector>

#include "app/ui/feedback/question_config.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/text_input.h"
#include "platform/engine/ui/controls/toggle.h"

namespace tessary {

class Question : public Component {
 public:
  // Shows the widget. Throws std::invalid_argument unless the question is of the widget's kind.
  void Initialize(std::shared_ptr<const QuestionConfig> config);
  const QuestionConfig& Config() const { return *_config; }
  ResponseData GetQuestionResponse() const {
    return {_config->Id, Answer(), _config->ResponseLevel};
  }

  // Whether there is an answer now.
  Event<bool> OnValueChanged;

  void Describe(Fields& f) override { f("QuestionTitle", _questionTitle); }

 protected:
  // False if the question is of another kind.
  virtual bool InitQuestionVisuals(const QuestionConfig* config) = 0;
  virtual std::string Answer() const = 0;

 private:
  Handle<Text> _questionTitle;
  std::shared_ptr<const QuestionConfig> _config;
};

class TextQuestion final : public Question {
 public:
  void Describe(Fields& f) override;

 private:
  bool InitQuestionVisuals(const QuestionConfig* config) override;
  std::string Answer() const override { return _inputField->GetText(); }
  void UpdateCharacterCountText(int limit);

  Handle<TextInput> _inputField;
  Handle<Text> _characterLimitText;
};

// Its object grows by a row for each option.
class MultipleChoiceQuestion final : public Question {
 public:
  void Describe(Fields& f) override;

 private:
  bool InitQuestionVisuals(const QuestionConfig* config) override;
  // The chosen labels.
  std::string Answer() const override;
  void AddOption(const std::string& term);
  void ValuesChanged();

  Handle<Toggle> _toggleSource;
  Handle<SceneObject> _toggleHolder;
  float _rowHeight = 0;
  std::vector<Handle<Toggle>> _toggles;
  // The options beyond this many are locked; 0 for never.
  int _maxActiveToggles = 0;
};

}  // namespace tessary
