/*
 * Picks the free-text or the multiple-choice widget by report type, fits the popup to it, and
 * passes a click on the send button on together with the active question. Setup has to run first,
 * since both the click and the button's label read _activeQuestion. The label changes as the
 * question reports whether it has an answer.
 */
#include "app/ui/feedback/feedback_popup_view.h"

#include <stdexcept>

#include "app/shell/language/script_localization.h"

namespace tessary {

void FeedbackPopupView::Setup(const FeedbackPopupViewData& data) {
  const bool isFreeText = data.Type == ReportType::CoreOther;
  const QuestionType kind = isFreeText ? QuestionType::Text : QuestionType::MultipleChoice;
  // Checked before any widget is touched, so a wrong configuration throws with the popup still
  // unchanged.
  if (!data.Question || data.Question->QuestionType != kind) {
    throw std::invalid_argument("Question config is null or incorrect type");
  }
  Question& question = isFreeText ? static_cast<Question&>(*_freeText) : *_multipleChoice;
  _activeQuestion = question;
  question.Object().SetActive(true);
  question.Initialize(data.Question);
  question.OnValueChanged.Subscribe(*this, &FeedbackPopupView::UpdateSendButtonText);
  // Measured only after Initialize, because a multiple-choice question gains its rows there.
  _content->SetSizeDelta(_content->SizeDelta() + Vec2{0, question.GetTransform().Size().y});

  SetupHeader(data);
  _closeButton->Object().SetActive(data.ShowCloseButton);
  UpdateSendButtonText(false);
  _sendButton->OnButtonClick.Subscribe(*this,
                                       [this] { OnReportButtonClicked.Raise(*_activeQuestion); });
}

void FeedbackPopupView::SetupHeader(const FeedbackPopupViewData& data) {
  _image->SetSprite(data.HeaderSprite);
  const bool showsText = data.Type == ReportType::Clue && !data.HeaderSprite;
  _headerText->SetText(showsText ? data.Model->Element.value_or("") : "");
}

void FeedbackPopupView::UpdateSendButtonText(bool isAnyValueSelected) {
  // Only an optional question without an answer offers to skip; a required one keeps the send
  // label even while empty.
  const bool skips = !isAnyValueSelected && !_activeQuestion->Config().RequiredField;
  _sendButton->SetText(
      (skips ? ScriptLocalization::core_report_skip : ScriptLocalization::core_report_send)());
}

void FeedbackPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("FreeText", _freeText)("MultipleChoice", _multipleChoice);
  f("HeaderText", _headerText)("HeaderImage", _image)("SendButton", _sendButton);
}

}  // namespace tessary
