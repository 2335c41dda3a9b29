// Reading the survey's setting: what the text gives replaces the coded defaults, and a question in
// a page's list must name its kind.
#include <gtest/gtest.h>

#include "features/social/survey/survey_config.h"
#include "features/social/survey/survey_configurator.h"
#include "features/social/survey/survey_pages.h"
#include "features/social/survey/survey_response_data_controller.h"
#include "platform/core/data/data_error.h"
#include "platform/engine/scene/rect_transform.h"
#include "platform/engine/support/world_test.h"
#include "platform/engine/ui/ui_types.h"

namespace tessary::social {
namespace {

// Question() puts this in front of a kind's bare name, so "TextQuestionConfig" is sent as
// "Application.Systems.Runtime.PlayerSurvey.TextQuestionConfig, Application".
constexpr std::string_view kKind = "Application.Systems.Runtime.PlayerSurvey.";

// The members are pasted in as raw JSON after a comma, so they must be at least one "name": value
// pair without outer braces; an empty string would leave a dangling comma. Doubled braces in the
// format come out as single ones.
std::string Question(std::string_view kind, std::string_view members) {
  return fmt::format(R"({{"$type": "{}{}, Application", {}}})", kKind, kind, members);
}

TEST(SurveyConfigTest, GivenPartsReplaceTheDefaultsAndMissingOnesKeepThem) {
  const SurveyConfigData defaults = SurveyConfig::Parse("{}");
  EXPECT_FALSE(defaults.Enabled);
  EXPECT_EQ(defaults.MinimumAge, 18);
  EXPECT_EQ(defaults.AboutYouGenderQuestion->DropDownOptions.size(), 5u);
  EXPECT_EQ(defaults.AboutYouNameQuestion->MaxCharacters, 30);

  // The first page holds one question of each kind and the second is an empty object, which must
  // still count as a page. The gender question is given only its options, to show that defaults
  // also survive inside a nested object.
  const SurveyConfigData data = SurveyConfig::Parse(fmt::format(
      R"({{"Enabled": true, "AboutYouGenderQuestion": {{"DropDownOptions": ["A", "B"]}},
          "Pages": [{{"PageHeader": "One", "Questions": [{}, {}, {}, {}]}}, {{}}]}})",
      Question("TextQuestionConfig", R"("Id": "t", "MaxCharacters": 9)"),
      Question("MultipleChoiceQuestionConfig",
               R"("Options": ["x", "y"], "MultipleChoiceSelectionType": 1)"),
      Question("SliderQuestionConfig", R"("SliderSize": 7)"),
      Question("BinaryQuestionConfig", R"("LeftOptionLabel": "no")")));
  EXPECT_TRUE(data.Enabled);
  EXPECT_EQ(data.IntroHeader, "How does it work?");
  const auto& gender = *data.AboutYouGenderQuestion;
  // The given list replaces the five default options; were it appended to them, there would be
  // seven.
  EXPECT_EQ(gender.DropDownOptions, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(gender.Id, "");
  EXPECT_FALSE(gender.RequiredField);
  EXPECT_EQ(gender.ResponseLevel, ResponseLevel::Normal);
  ASSERT_EQ(data.Pages.size(), 2u);
  const auto& questions = data.Pages[0].Questions;
  ASSERT_EQ(questions.size(), 4u);
  EXPECT_EQ(data.Pages[0].PageHeader, "One");
  // The cast checks the kind as well as the value: a question built as another type would give a
  // null pointer here.
  EXPECT_EQ(std::dynamic_pointer_cast<TextQuestionConfig>(questions[0])->MaxCharacters, 9);
  // The text holds the enumerator's number, not a count of choices: 1 is read as Three, just as 7
  // is read as Long for the slider below.
  EXPECT_EQ(std::dynamic_pointer_cast<MultipleChoiceQuestionConfig>(questions[1])
                ->MultipleChoiceSelectionType,
            MultipleChoiceSelectionType::Three);
  EXPECT_EQ(std::dynamic_pointer_cast<SliderQuestionConfig>(questions[2])->SliderSize,
            tessary::SliderSize::Long);
  // The text gives no QuestionType, so Binary can only have come from the kind named in "$type".
  EXPECT_EQ(questions[3]->QuestionType, QuestionType::Binary);
}

// An Id alone doesn't say which question type to build, so the whole parse fails with a DataError
// instead of skipping the question.
TEST(SurveyConfigTest, AQuestionWithoutItsKindCannotBeRead) {
  EXPECT_THROW(SurveyConfig::Parse(R"({"Pages": [{"Questions": [{"Id": "x"}]}]})"), DataError);
}

// The second call replaces both lists, so "a" and "b" are gone from each. Answers that name no
// level land in Responses(), the confidential ones only in their own list.
TEST(SurveyConfigTest, RecordingTwiceKeepsOnlyTheSecondAnswersSplitByLevel) {
  SurveyResponseDataController controller("s");
  controller.RecordSurveyResponses({{"a", "1"}, {"b", "2", ResponseLevel::Confidential}});
  controller.RecordSurveyResponses({{"c", "3"}, {"d", "4", ResponseLevel::Confidential}});
  ASSERT_EQ(controller.Responses().size(), 1u);
  EXPECT_EQ(controller.Responses()[0].Key, "c");
  ASSERT_EQ(controller.ConfidentialResponses().size(), 1u);
  EXPECT_EQ(controller.ConfidentialResponses()[0].Key, "d");
}

class PageFooterSpacerTest : public WorldTest {
 protected:
  // The types have to be registered before Page() builds its text, which names both general UI
  // components and the survey's spacer.
  PageFooterSpacerTest() {
    RegisterUiTypes(assets.Types());
    RegisterSurveyTypes(assets.Types());
  }

  // A page of rows of the given height in a viewport 1000 high, with the spacer below them.
  SceneObject& Page(int rows, int rowHeight) {
    // The height is written into both the row's size and its MinHeight, so the column can't
    // squeeze a row below it.
    std::string content;
    for (int i = 0; i < rows; ++i)
      content += fmt::format(R"(<Object Size="* {0}"><LayoutElement MinHeight="{0}"/></Object>)",
                             rowHeight);
    // Content starts with no height and grows with its children through the fitter. The spacer is
    // itself a child of the column, so it adds a gap above itself: n rows make n gaps, not n - 1.
    // It finds the viewport and the content by the names given here.
    return Build(fmt::format(R"(<Object Name="Viewport" Size="400 1000">
        <Object Name="Content" Anchor="Top" Size="* 0">
          <Column Spacing="40"/><ContentFitter Fit="Height"/>{}
          <Object Name="Spacer" Size="* 0"><LayoutElement/>
            <PageFooterSpacer Viewport="Viewport" ContentRoot="Content"/></Object>
        </Object></Object>)",
                             content));
  }
};

TEST_F(PageFooterSpacerTest, AShortPageFillsTheViewportAndALongOneTakesItsSpacingIn) {
  SceneObject& shortPage = Page(2, 100);  // 100 + 40 + 100 + 40 + spacer.
  loop.Advance(0.2s);
  // The rows and gaps take 280, so the spacer has to grow to about 720 to bring the content to the
  // viewport's 1000.
  EXPECT_NEAR(shortPage.Find("Content")->RequireComponent<RectTransform>().Size().y, 1000, 0.5);

  SceneObject& longPage = Page(5, 200);  // 5 rows and 5 gaps of 40 overflow by 200.
  loop.Advance(0.2s);
  // The rows alone fill the 1000, so only a spacing of 0 would make the page fit. The spacing
  // stops at 15 instead, and with an empty spacer the content is still 5 * 200 + 5 * 15 = 1075
  // high.
  EXPECT_EQ(longPage.Find("Content")->RequireComponent<Column>().Spacing(), 15);
}

}  // namespace
}  // namespace tessary::social
