// The question widgets, with the game's own option templates.
#include "app/ui/feedback/questions.h"
#include "app/ui/support/layer_test.h"
#include "platform/core/log/log.h"

namespace tessary {
namespace {

// Builds a question from XML, gives it a configuration and drives it by taps or by setting its
// text; the tests then read its response, its completeness or its look.
class QuestionsTest : public LayerTest {
 protected:
  template <class T>
  T& Make(std::string_view xml) {
    T& question = Build(std::string(xml), &RootCanvas()).RequireComponent<T>();
    Advance(0s);
    return question;
  }

  // Options may run from 0 to 5, the number of terms listed below; a larger number would read past
  // the end of the array. Two option templates are named because single and multiple choices use
  // different ones.
  MultipleChoiceQuestion& Choices(MultipleChoiceSelectionType selection, int options) {
    auto& question = Make<MultipleChoiceQuestion>(R"(
      <MultipleChoiceQuestion Name="Choices" Anchor="Top" Size="* 100" ToggleHolder="Options"
          ToggleSingleSource="@QuestionOption" ToggleMultipleSource="@QuestionOptionMultiple"
          RowHeight="124" QuestionTitle="Prompt">
        <Text Name="Prompt" Anchor="Top" Size="* 90"><QuestionTitleText/></Text>
        <Column Name="Options" Margin="0 100 0 0" Spacing="16"/>
      </MultipleChoiceQuestion>)");
    auto config = std::make_shared<MultipleChoiceQuestionConfig>();
    config->Title = "core_board_feedback_what_didnt_you_like";
    const char* terms[] = {"core_board_feedback_too_big", "core_board_feedback_too_small",
                           "core_board_feedback_too_easy", "core_board_feedback_too_hard",
                           "core_board_feedback_unfair"};
    config->Options.assign(terms, terms + options);
    config->MultipleChoiceSelectionType = selection;
    question.Initialize(config);
    Advance(0.1s);
    return question;
  }
  void Choose(int option) {
    // Positions follow the order of the terms and count from 0, so option 2 is "Too easy".
    Tap(Find(By::Path, "Options/*").at(static_cast<std::size_t>(option)).Area.Center());
    Advance(0.1s);
  }
  // An option's opacity tells whether it can still be chosen: 0.75 when locked and 1 otherwise.
  float AlphaOf(int option) const {
    return Find(By::Path, "Choices/Options/*")
        .at(static_cast<std::size_t>(option))
        .Object->RequireComponent<CanvasGroup>()
        .Alpha();
  }

  TextQuestion& Words(std::string id, bool required = true) {
    auto& question = Make<TextQuestion>(R"(
      <TextQuestion Name="Words" Size="800 400" InputField="Answer" CharacterLimitText="Count"
                    Outline="Answer">
        <TextField Name="Answer" Anchor="Top" Size="* 128"/>
        <Text Name="Count" Anchor="Bottom" Size="240 48"/>
      </TextQuestion>)");
    // The last two numbers bound the length: fewer than 3 characters leave a required question
    // incomplete, and the counter shows 20 as the limit.
    question.Initialize(std::make_shared<TextQuestionConfig>(std::move(id), "", required,
                                                             ResponseLevel::Confidential, 3, 20));
    return question;
  }
  // Sets the text as a whole instead of typing it, so the correction has to cope with several
  // characters at once.
  void Enter(std::string_view text) {
    Find("Answer").Object->RequireComponent<TextInput>().SetText(std::string(text));
  }
  Color Outline() const { return Find("Answer").Object->RequireComponent<Box>().BorderColor(); }

  // Hides the log that LayerTest offers; the tests here search it for a message.
  LogCapture log;
};

TEST_F(QuestionsTest, UpToThreeChoicesLockTheOthersUntilOneIsTakenBack) {
  auto& question = Choices(MultipleChoiceSelectionType::Three, 5);
  std::vector<bool> changes;
  question.OnValueChanged.Subscribe(question, [&](bool any) { changes.push_back(any); });
  // Options 4, 0 and 2 use up the three choices, so option 1 fades to 0.75 while the chosen option
  // 2 keeps full opacity.
  for (int option : {4, 0, 2}) Choose(option);
  Snapshot("question_three_full");
  EXPECT_FLOAT_EQ(AlphaOf(1), 0.75f);
  EXPECT_FLOAT_EQ(AlphaOf(2), 1);
  // The tap on a locked option is ignored and the response stays as it was, in the order of the
  // options.
  Choose(1);
  EXPECT_EQ(question.GetQuestionResponse().Data, "Too big, Too easy, It felt unfair");

  // Taking back option 0 makes room, so option 1 can now replace it in the response.
  Choose(0);
  EXPECT_FLOAT_EQ(AlphaOf(1), 1);
  Choose(1);
  EXPECT_EQ(question.GetQuestionResponse().Data, "Too small, Too easy, It felt unfair");
  // Three choices, one taken back and one made again give five events; the ignored tap gives none.
  // The value is true each time because some option was still chosen.
  EXPECT_EQ(changes, (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(QuestionsTest, ASingleChoiceCanBeChangedButNotTakenBack) {
  auto& question = Choices(MultipleChoiceSelectionType::One, 3);
  // The second tap on option 2 must not clear it, and a single choice locks nothing, so option 0
  // keeps full opacity.
  for (int option : {0, 2, 2}) Choose(option);
  EXPECT_EQ(question.GetQuestionResponse().Data, "Too easy");
  EXPECT_FLOAT_EQ(AlphaOf(0), 1);
}

TEST_F(QuestionsTest, AQuestionWithoutOptionsIsCompleteOnlyWhenNotRequired) {
  auto& question = Choices(MultipleChoiceSelectionType::Multiple, 0);
  // With no options the permitted number of choices falls below 1, which is logged but does not
  // stop the question from working.
  EXPECT_TRUE(log.Contains("maxActiveToggles can't be less than 1."));
  EXPECT_TRUE(question.IsQuestionComplete());
  EXPECT_EQ(question.GetQuestionResponse().Data, "");
}

TEST_F(QuestionsTest, AConfigurationOfAnotherKindHidesTheWidget) {
  auto& question = Make<MultipleChoiceQuestion>(
      R"(<MultipleChoiceQuestion ToggleSingleSource="@QuestionOption" ToggleHolder="."/>)");
  // No configuration leaves the widget as it is; one of another type hides it and is logged.
  question.Initialize(nullptr);
  EXPECT_TRUE(question.Object().IsActiveSelf());
  question.Initialize(std::make_shared<TextQuestionConfig>());
  EXPECT_FALSE(question.Object().IsActiveSelf());
  EXPECT_TRUE(
      log.Contains("<color=green>[Survey] Invalid question config type passed to "
                   "MultipleChoiceQuestion Initialize.</color>"));
}

TEST_F(QuestionsTest, TypedTextIsCorrectedByTheRuleOfItsQuestion) {
  // A name keeps letters, accented ones too, along with digits and spaces, but loses "#". An email
  // is put in lower case and loses a second "@" as well as "!". Any other question keeps its text
  // untouched.
  const struct {
    std::string_view id, typed, kept;
  } cases[] = {
      {"name", "Zoë 42", "Zoë 42"}, {"name", "Zoë#", "Zoë"},
      {"email", "Ann@x@", "ann@x"}, {"email", "A.B@Mail.org", "a.b@mail.org"},
      {"email", "ann!", "ann"},     {"other", "#!?", "#!?"},
  };
  for (const auto& [id, typed, kept] : cases) {
    EXPECT_EQ(TextInputRule::GetInputRuleForQuestionId(id).TextValidator(std::string(typed)), kept)
        << id << ": " << typed;
  }

  // The rules were called directly above; from here the same correction has to reach the widget
  // through its id.
  auto& question = Words("email");
  EXPECT_EQ(question.GetQuestionResponse().Level, ResponseLevel::Confidential);
  // Corrected to "ann@mail", which is kept although it is not yet a full address: the question
  // stays incomplete and the outline takes another colour.
  Enter("Ann@Mail#");
  EXPECT_EQ(question.GetQuestionResponse().Data, "ann@mail");
  EXPECT_FALSE(question.IsQuestionComplete());
  EXPECT_EQ(Outline(), Color::FromRgb(0xFF5CC6));
  Enter("ann@mail.es");
  EXPECT_EQ(Outline(), Color::FromRgb(0x9799FF));
  EXPECT_TRUE(question.IsQuestionComplete());
}

TEST_F(QuestionsTest, ATextShowsItsCounterNearItsLimitAndMustBeLongEnough) {
  auto& question = Words("feedback");
  // The limit is 20: 14 characters leave the counter hidden and 15, three quarters of it, bring it
  // up.
  const std::pair<std::string_view, bool> lengths[] = {{"fourteen chars", false},
                                                       {"fifteen letters", true}};
  for (const auto& [text, counted] : lengths) {
    Enter(text);
    EXPECT_EQ(question.Object().Find("Count")->IsActiveSelf(), counted) << text;
  }
  EXPECT_EQ(TextOf("Count"), "15/20");
  Enter("ab");
  EXPECT_FALSE(question.IsQuestionComplete());
  // An optional question is complete even when nothing has been entered.
  EXPECT_TRUE(Words("other", false).IsQuestionComplete());
}

}  // namespace
}  // namespace tessary
