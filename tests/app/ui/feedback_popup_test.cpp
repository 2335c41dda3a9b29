/*
 * Puts questions to the player in a feedback popup and checks what reaches the model. Ask opens
 * the popup with a question and the shared report, and keeps in sent whatever model the popup's
 * task yields; Choose and Press then act on the screen. So report->Value tells which answer was
 * given, while sent tells whether a model came back at all.
 */
#include "app/ui/feedback/feedback_popup_controller.h"
#include "app/ui/support/layer_test.h"

namespace tessary {
namespace {

struct Report final : FeedbackModel {
  void SetResponseData(const ResponseData& response) override { Value = response.Data; }
  void OnSkip() override { Value = "skipped"; }
};

class FeedbackPopupTest : public LayerTest {
 protected:
  FeedbackPopupTest() {
    choice->Title = "core_report_whats_wrong";
    choice->Options = {"core_board_feedback_too_big", "core_board_feedback_too_easy",
                       "core_board_feedback_unfair", "core_report_other"};
    report->Element = "Pet doc";
  }

  void Ask(ReportType type, std::shared_ptr<const QuestionConfig> question) {
    popup->Ask({.Type = type, .Question = std::move(question), .Model = report})
        .Then(owner, [this](std::shared_ptr<FeedbackModel> model) { sent = std::move(model); });
    Advance(1s);
  }
  void Choose(std::initializer_list<int> options) {
    // The options are looked up anew for each tap; the numbers are positions in choice->Options,
    // counted from 0.
    for (const int option : options) {
      Tap(Find(By::Path, "Options/*").at(static_cast<std::size_t>(option)).Area.Center());
    }
  }
  void Press(std::string_view button) {
    Tap(button);
    Advance(1s);
  }

  // Needs root, which belongs to the base class and so exists before this initializer runs.
  decltype(root->Create<FeedbackPopupController>()) popup = root->Create<FeedbackPopupController>();
  std::shared_ptr<MultipleChoiceQuestionConfig> choice =
      std::make_shared<MultipleChoiceQuestionConfig>();
  std::shared_ptr<Report> report = std::make_shared<Report>();
  std::shared_ptr<FeedbackModel> sent;
};

TEST_F(FeedbackPopupTest, ARequiredChoiceMustBeMadeAndCanBeChanged) {
  choice->RequiredField = true;
  Ask(ReportType::Clue, choice);
  // Nothing has been chosen yet, so the popup must refuse to send and stay open.
  Press("SendButton");
  EXPECT_TRUE(popup->ViewIsActive());

  // The second tap replaces the first choice, which leaves "Too easy" alone in the answer.
  Choose({0, 1});
  Snapshot("feedback_choice");
  Press("SendButton");
  EXPECT_EQ(sent, report);
  EXPECT_EQ(report->Value, "Too easy");
}

TEST_F(FeedbackPopupTest, AnOptionalQuestionIsSkippedOrTakesUpToThreeAnswers) {
  choice->MultipleChoiceSelectionType = MultipleChoiceSelectionType::Three;
  Ask(ReportType::Board, choice);
  EXPECT_EQ(TextOf("SendButton"), "Skip");
  Press("SendButton");
  EXPECT_EQ(report->Value, "skipped");

  Ask(ReportType::Board, choice);
  // Three answers are the limit, so the fourth tap, on option 3, is ignored. The answer follows
  // the order of the options, 0, 1, 2, not that of the taps.
  Choose({2, 0, 1, 3});
  Snapshot("feedback_board");
  EXPECT_EQ(TextOf("SendButton"), "Send");
  Press("SendButton");
  EXPECT_EQ(report->Value, "Too big, Too easy, It felt unfair");
}

TEST_F(FeedbackPopupTest, FreeTextIsCutAtItsLimitAndClosingSendsNothing) {
  auto text = std::make_shared<TextQuestionConfig>();
  text->Title = "core_report_what_would_you_like_to_report";
  text->MaxCharacters = 8;
  Ask(ReportType::CoreOther, text);
  Press("Answer");
  // These are 14 characters; the field keeps the first 8.
  Type("Too many frogs");
  Advance(0.1s);
  EXPECT_EQ(TextOf("Count"), "8/8");
  Snapshot("feedback_text");
  Press("CloseButton");
  EXPECT_FALSE(popup->ViewIsActive());
  EXPECT_EQ(sent, nullptr);
}

}  // namespace
}  // namespace tessary
