// The remote setting of the player survey: the texts of its signup pages, its question pages, the
// lowest age it accepts and its reward.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/currencies/amount_pairs.h"
#include "app/shell/settings/application_setting.h"
#include "app/ui/feedback/question_config.h"

namespace tessary {
// A forward declaration is enough here, because this header only names the type in references.
class ICurrencyModelProvider;
}

namespace tessary::social {

// One question page. Copying it copies the pointers, so both copies share the same question
// objects.
struct PageConfig {
  std::string PageHeader;
  std::vector<std::shared_ptr<QuestionConfig>> Questions;
};

// The initializers are the values a fresh setting starts from: switched off, with no question
// pages, but with texts and signup questions ready for use. A copy shares the three AboutYou
// question objects with its source.
struct SurveyConfigData {
  std::string SurveyId;
  std::string IntroHeader = "How does it work?";
  std::string IntroText01 = "Answer questions about your Tessary experience.";
  std::string IntroText02 = "We'll store your answers according to our Privacy Policy.";
  std::string IntroText03 = "Claim your reward and our thanks for supporting our game.";
  std::string PrivacyPolicyHeader = "One more thing";
  // The tags belong to the text: the link tag carries an id, and the br tags make the line breaks.
  std::string PrivacyPolicyText =
      "The information you give us will only be used for player research to develop and improve "
      "our game. Any personal data provided is processed according to our <u><link=\"KOLPolicy\" "
      "> Privacy Policy</link></u>.<br><br>By pressing accept, you agree to our use of the "
      "information you provide as set forth in our privacy policy.";
  std::string AboutYouHeader = "About you";
  std::string AboutYouPrivacyText =
      "We are commited to user privacy.<br>Your personal data collected here will be solely used "
      "for player research to improve the game.";
  std::shared_ptr<TextQuestionConfig> AboutYouNameQuestion = std::make_shared<TextQuestionConfig>(
      "name", "Name", true, ResponseLevel::Confidential, 1, 30);
  std::shared_ptr<TextQuestionConfig> AboutYouEmailQuestion = std::make_shared<TextQuestionConfig>(
      "email", "Email", true, ResponseLevel::Confidential, 3, 50);
  // The options leave out the empty choice, because DropdownQuestion puts its own "-" in front.
  // These five options become six entries, with "Woman" at index 1 and "Prefer not to respond" at
  // index 5.
  std::shared_ptr<DropDownQuestionConfig> AboutYouGenderQuestion =
      std::make_shared<DropDownQuestionConfig>(
          "gender", "Gender", true, ResponseLevel::Confidential,
          std::vector<std::string>{"Woman", "Man", "Transgender", "Non-binary/non-conforming",
                                   "Prefer not to respond"});
  std::string RewardHeader = "Thank you!";
  std::string RewardText =
      "Thank you for taking your time to help make Tessary better.<br><br>Keep an eye out on your "
      "email";
  std::string DefaultButtonText = "Continue";
  std::string PrivacyPolicyButtonText = "Accept";
  std::string RewardButtonText = "Claim reward";
  bool Enabled = false;
  // Inclusive, in whole years: AgeConfirmationPage compares with >=, so at 18 an age of 18 passes
  // and 17 does not.
  int MinimumAge = 18;
  int DaysUntilNextPopup = 0;
  int MaxPopupCount = 0;
  std::vector<PageConfig> Pages;
  // RewardPage does not read this pair. It shows Reward, and only when Reward has a CurrencyModel.
  std::string RewardKey = "Gem";
  int RewardAmount = 1500;
  // Made from RewardKey and RewardAmount at each reading.
  CurrencyModelAmountPair Reward;

  void Describe(Fields& f);
};

// Holds the setting as a SurveyConfigData through its base, and adds the currency lookup that the
// reward needs.
class SurveyConfig final : public ApplicationSetting<SurveyConfigData> {
 public:
  SurveyConfig(vantor::ICommonMethods& commonMethods,
               const ICurrencyModelProvider& currencyModelProvider);

  // Reads a setting's text; a question of a list without its kind, or any unreadable part,
  // throws.
  static SurveyConfigData Parse(std::string_view json);

 private:
  void UpdateSettings() override;
  void Read();

  // Held by reference and not owned, so the provider must outlive this setting.
  const ICurrencyModelProvider& _currencyModelProvider;
};

}  // namespace tessary::social
