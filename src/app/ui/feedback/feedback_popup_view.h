// A popup with one question and a button that sends its answer. It is as tall as the question.
#pragma once

#include <memory>

#include "app/ui/common/ui_popup_view.h"
#include "app/ui/feedback/feedback_model.h"
#include "app/ui/feedback/questions.h"

namespace tessary {

enum class ReportType { Clue, CoreOther, Board };

struct FeedbackPopupViewData {
  ReportType Type = ReportType::Clue;
  // Free text for CoreOther, else multiple choice.
  std::shared_ptr<const QuestionConfig> Question;
  std::shared_ptr<FeedbackModel> Model;
  // Without one, a clue's report is headed by the model's element.
  Sprite HeaderSprite;
  bool ShowCloseButton = true;
};

class FeedbackPopupView final : public UIPopupView {
 public:
  void Setup(const FeedbackPopupViewData& data);

  Event<const Question&> OnReportButtonClicked;

  void Describe(Fields& f) override;

 private:
  void SetupHeader(const FeedbackPopupViewData& data);
  void UpdateSendButtonText(bool isAnyValueSelected);

  Handle<TextQuestion> _freeText;
  Handle<MultipleChoiceQuestion> _multipleChoice;
  Handle<Text> _headerText;
  Handle<Image> _image;
  Handle<UIButton> _sendButton;
  Handle<Question> _activeQuestion;
};

}  // namespace tessary
