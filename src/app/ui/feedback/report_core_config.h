// The remote setting with the questions that are asked about a board, during a game and after it.
#pragma once

#include <memory>

#include "app/shell/settings/application_setting.h"
#include "app/ui/feedback/question_config.h"

namespace tessary {

// Carries the whole setting as plain values, which ReportCoreConfig below fetches under one name.
// A default-made value is switched off, has both levels at 0 and holds no questions, so code that
// reads a question has to check its pointer for null first.
struct ReportCoreData {
  bool Enabled = false;
  int LevelRequirement = 0;
  int FirstOnboardingAttemptLevel = 0;
  bool ShowFeedbackPopupForNegativeBoardReview = false;
  std::shared_ptr<MultipleChoiceQuestionConfig> ReportClue;
  std::shared_ptr<TextQuestionConfig> ReportOther;
  std::shared_ptr<MultipleChoiceQuestionConfig> BoardFeedbackPositive;
  std::shared_ptr<MultipleChoiceQuestionConfig> BoardFeedbackNegative;

  // Each string is given apart from its member, so a member can be renamed freely while the string
  // has to stay as the data spells it. A new field needs an entry here besides its declaration.
  void Describe(Fields& f) {
    f("Enabled", Enabled)("LevelRequirement", LevelRequirement);
    f("FirstOnboardingAttemptLevel", FirstOnboardingAttemptLevel);
    f("ShowFeedbackPopupForNegativeBoardReview", ShowFeedbackPopupForNegativeBoardReview);
    f("ReportClue", ReportClue)("ReportOther", ReportOther);
    f("BoardFeedbackPositive", BoardFeedbackPositive);
    f("BoardFeedbackNegative", BoardFeedbackNegative);
  }
};

class ReportCoreConfig final : public ApplicationSetting<ReportCoreData> {
 public:
  explicit ReportCoreConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "ReportCoreConfig") {}
};

}  // namespace tessary
