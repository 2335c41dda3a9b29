// The player survey from its first page: the age check, the pages in turn, and what a completed
// survey leaves behind.
#include "features/social/survey/age_selector.h"
#include "features/social/survey/hyperlink_text.h"
#include "features/social/survey/player_survey_controller.h"
#include "main/support/game_flow_test.h"
#include "platform/core/time/clock.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Drives the survey in a running game by taps and wheel values. Open has to come first, because
// the helpers that tap, type or turn wheels look up their objects under PlayerSurveyView. The time
// advanced after a step lets the page change before the next check.
class PlayerSurveyTest : public GameFlowTest {
 protected:
  void Open() {
    OpenAsVeteran(7);
    Service<social::PlayerSurveyController>().ForceShowSurvey();
    Advance(2s);
  }
  // Moves on if the page has the answers it requires; otherwise the same page stays up, which the
  // tests use to show that an answer is required.
  void Next() {
    Tap("PlayerSurveyView//MainButton");
    Advance(1s);
  }
  // Turns the wheels to the first of January of the year that makes the player `age` today.
  void EnterAge(int age) {
    const int year = Clock::Now().Year() - age;
    Wheel("Day").SetValue(1);
    Wheel("Month").SetValue(1);
    // The year wheel counts back from the current year at 1, so age 17 gives the value 18. A
    // birthday on the first of January has been reached on whatever day the test runs.
    Wheel("Year").SetValue(Clock::Now().Year() - year + 1);
    Advance(1s);
  }
  social::DateWheel& Wheel(const std::string& name) {
    return *Find("PlayerSurveyView//Wheels/" + name).Object->GetComponent<social::DateWheel>();
  }
  void Type(const std::string& question, const std::string& text) {
    Find("PlayerSurveyView//AboutYou/" + question + "//Answer")
        .Object->RequireComponent<TextInput>()
        .SetText(text);
  }
  // Copies the log's lines into strings, so that substring matchers can search them.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& line : log.Errors()) errors.push_back(line);
    return errors;
  }
};

TEST_F(PlayerSurveyTest, SeventeenClosesTheSurveyAtTheConfirmation) {
  Open();
  ASSERT_TRUE(Sees("PlayerSurveyView//Information"));
  Snapshot("survey_information");
  Next();
  EXPECT_TRUE(Sees("PlayerSurveyView//PrivacyPolicy"));
  Snapshot("survey_privacy_policy");
  {
    const FoundObject words = Find("PlayerSurveyView//PrivacyPolicy/Words");
    const Text& text = words.Object->RequireComponent<Text>();
    // The tags close in the order they were opened, b before color, and the space ahead of the
    // words lies inside them.
    EXPECT_THAT(text.GetText(), HasSubstr("<b><color=#4A55C8> Privacy Policy</b></color>"));
  }
  Next();
  ASSERT_TRUE(Sees("PlayerSurveyView//AgeEntry"));
  Next();
  EXPECT_TRUE(Sees("PlayerSurveyView//AgeEntry")) << "no date chosen yet";
  EnterAge(17);
  Snapshot("survey_age_entry");
  Next();
  ASSERT_TRUE(Sees("PlayerSurveyView//AgeConfirmation"));
  EXPECT_TRUE(SeesText("You are 17 years old, correct?"));
  Tap("PlayerSurveyView//AgeConfirmation/Yes");
  Advance(1s);
  EXPECT_FALSE(Sees("PlayerSurveyView"));
  // The survey writes its outcome to the error log, so these lines are expected. The age is turned
  // down after Yes, not at the wheels.
  EXPECT_THAT(Errors(), Contains(HasSubstr("Is NOT age approved.")));
  EXPECT_THAT(Errors(), Contains(HasSubstr("CloseSurvey. Survey is completed: False")));
}

// Back from the confirmation, the wheels still show the date, and it still counts: also on the
// rows where a wheel at rest never reports itself again (the 12th, December).
TEST_F(PlayerSurveyTest, ADateShownAgainAfterGoingBackStillCounts) {
  Open();
  for (int i = 0; i < 2; ++i) Next();
  Wheel("Day").SetValue(12);
  Wheel("Month").SetValue(12);
  // 31 is thirty years before the current year, so the player is 29 or, from the twelfth of
  // December, 30: an adult on any day.
  Wheel("Year").SetValue(31);
  Advance(1s);
  Next();
  ASSERT_TRUE(Sees("PlayerSurveyView//AgeConfirmation"));
  Tap("PlayerSurveyView//AgeConfirmation/No");
  Advance(1s);
  ASSERT_TRUE(Sees("PlayerSurveyView//AgeEntry"));
  Next();
  EXPECT_TRUE(Sees("PlayerSurveyView//AgeConfirmation"));
}

TEST_F(PlayerSurveyTest, EighteenGoesOnThroughTheQuestionsToTheRewardPage) {
  // The balance is read with the survey open but no page passed yet, for the comparison at the
  // end.
  const int gems = [&] {
    Open();
    return Balance("Gem");
  }();
  // Past the information and the privacy policy to the age entry.
  for (int i = 0; i < 2; ++i) Next();
  EnterAge(18);
  Next();
  Tap("PlayerSurveyView//AgeConfirmation/Yes");
  Advance(1s);
  ASSERT_TRUE(Sees("PlayerSurveyView//AboutYou"));
  Next();
  EXPECT_TRUE(Sees("PlayerSurveyView//AboutYou")) << "the name and the email are required";
  Type("Name", "Alex Reed");
  Type("Email", "Alex@Example.org");
  Next();
  EXPECT_TRUE(Sees("PlayerSurveyView//AboutYou")) << "so is the gender";
  Tap("PlayerSurveyView//AboutYou/Gender//Field");
  Advance(1s);
  const auto genders = Find(By::Path, "PlayerSurveyView//Gender/List/Entry");
  ASSERT_EQ(genders.size(), 6u) << "no choice, then the five options";
  // The entries share one path, so one is picked by index and tapped at its position: 0 is the
  // empty choice, 5 the last option.
  Tap(genders[5].Area.Center());
  Advance(1s);
  EXPECT_EQ(TextOf("PlayerSurveyView//Gender/Field/Choice"), "Prefer not to respond");
  Snapshot("survey_about_you");
  Next();
  ASSERT_TRUE(SeesText("Your games"));
  Next();
  EXPECT_TRUE(SeesText("Your games")) << "the first question is required";
  const auto options = Find(By::Path, "PlayerSurveyView//Options/QuestionOption");
  ASSERT_EQ(options.size(), 3u);
  Tap(options[1].Area.Center());
  Advance(1s);
  EXPECT_FALSE(Sees("PlayerSurveyView//BackButton")) << "back shows from the second question page";
  Snapshot("survey_questions");
  Next();
  ASSERT_TRUE(SeesText("A little more"));
  EXPECT_TRUE(Sees("PlayerSurveyView//BackButton"));
  // The slider starts on its middle label and is left there; the unanswered yes-or-no question is
  // what holds the page back.
  EXPECT_EQ(TextOf("PlayerSurveyView//Slider//Middle"), "Just right");
  Next();
  EXPECT_TRUE(SeesText("A little more")) << "the yes-or-no question is required";
  Tap("PlayerSurveyView//Binary/Right");
  Advance(1s);
  Snapshot("survey_more_questions");
  Next();
  ASSERT_TRUE(Sees("PlayerSurveyView//Reward"));
  Snapshot("survey_reward");
  Next();
  EXPECT_FALSE(Sees("PlayerSurveyView"));
  EXPECT_THAT(Errors(), Contains(HasSubstr("CloseSurvey. Survey is completed: True")));
  // Completing the survey must not schedule another showing.
  EXPECT_THAT(Errors(), Not(Contains(HasSubstr("ScheduleNextSurveyShow"))));
  EXPECT_EQ(Balance("Gem"), gems) << "the survey grants nothing";
}

TEST_F(PlayerSurveyTest, TheWheelsAndTheConfirmationReadInSpanishOnATablet) {
  // The window is set before the launch and the language before the survey is shown. Open would
  // show the survey first, so its steps are spelled out here.
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(7);
  Terms::Current().SetLanguage("es");
  Service<social::PlayerSurveyController>().ForceShowSurvey();
  Advance(2s);
  for (int i = 0; i < 2; ++i) Next();
  EXPECT_TRUE(SeesText("¿Cuándo naciste?"));
  EnterAge(30);
  // EnterAge sets the month wheel to 1, which reads "ene" in Spanish.
  EXPECT_TRUE(SeesText("ene"));
  Snapshot("survey_age_entry_tablet_es");
  Next();
  EXPECT_TRUE(SeesText("Tienes 30 años, ¿verdad?"));
  Snapshot("survey_confirmation_tablet_es");
}

TEST(HyperlinkTextTest, LinksGetTheirTagsInOrder) {
  using social::HyperlinkText;
  const Color indigo = Color::FromRgb(0x4A55C8);
  // The end of the range is exclusive: characters 4 to 7 are "the " with its space, and the p at 8
  // stays outside. A clear color leaves out the color tags, and false leaves out the bold ones.
  EXPECT_EQ(HyperlinkText::ApplyFormatting("see the page", 4, 8, true, indigo),
            "see <b><color=#4A55C8>the </b></color>page");
  EXPECT_EQ(HyperlinkText::ApplyFormatting("see the page", 4, 8, true, Color::Clear()),
            "see <b>the </b>page");
  EXPECT_EQ(HyperlinkText::ApplyFormatting("see the page", 4, 8, false, indigo),
            "see <color=#4A55C8>the </color>page");
}

TEST(AgeSelectorTest, DatesAndAges) {
  const DateTime today = DateTime::Utc(2026, 6, 15);
  // A birth date must exist in the calendar and lie before today. 29 February passes in 2024 but
  // not in 2023; of the three days around 15 June 2026 the 14th alone passes. A zero year or month
  // is refused as well.
  const struct {
    int Year, Month, Day;
    bool Valid;
  } dates[] = {{2023, 2, 29, false}, {2024, 2, 29, true}, {2026, 6, 15, false},
               {2026, 6, 16, false}, {2026, 6, 14, true}, {2000, 4, 31, false},
               {0, 1, 1, false},     {2000, 0, 1, false}};
  for (const auto& [year, month, day, valid] : dates) {
    EXPECT_EQ(social::AgeSelector::IsValidBirthDate(year, month, day, today), valid)
        << year << "-" << month << "-" << day;
  }
  // The birthday itself counts: born on 16 June 2008 the player is still 17 on 15 June 2026, born
  // on the 15th already 18.
  EXPECT_EQ(social::AgeSelector::AgeOn(DateTime::Utc(2008, 6, 16), today), 17);
  EXPECT_EQ(social::AgeSelector::AgeOn(DateTime::Utc(2008, 6, 15), today), 18);
  EXPECT_EQ(social::AgeSelector::AgeOn(DateTime::Utc(2008, 1, 1), today), 18);
  EXPECT_FLOAT_EQ(social::DateWheelElement::FactorAt(32.5f), 0.9f);
  EXPECT_FLOAT_EQ(social::DateWheelElement::FactorAt(162.5f), 0.5f);
}

}  // namespace
}  // namespace tessary
