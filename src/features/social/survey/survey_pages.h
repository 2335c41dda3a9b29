// The pages of the player survey: the signup pages that the view holds, the question pages made
// from the setting, and the reward page.
#pragma once

#include <vector>

#include "app/ui/common/ui_button.h"
#include "app/ui/feedback/questions.h"
#include "app/ui/items/item_view.h"
#include "features/social/survey/age_selector.h"
#include "features/social/survey/survey_config.h"
#include "features/social/survey/survey_questions.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/linear_group.h"

namespace tessary::social {

// What all survey pages share: whether the page is done, and the words on its button.
class SurveyPage : public Component {
 public:
  // Not const, because asking can change the page: a QuestionPage lays its questions out again
  // when some are incomplete.
  virtual bool IsPageComplete() = 0;
  // Pages whose button says something else override this; the others show the default text.
  virtual std::string ButtonText(const SurveyConfigData& surveyConfig) const {
    return surveyConfig.DefaultButtonText;
  }
};

enum class SurveyPageOutput { Continue = 0, Back = 1 };

// A page filled from the whole setting, in contrast to SurveyQuestionPage, which gets one
// PageConfig.
class SurveySignupPage : public SurveyPage {
 public:
  virtual void Initialize(const SurveyConfigData& surveyConfig) = 0;
  // Declared in the base so that a listener can subscribe to any signup page alike. Of the pages
  // here, only AgeConfirmationPage raises it, from its own two buttons.
  Event<SurveyPageOutput> OnSurveyPageInput;
};

// Initialize does nothing by default, so a page that needs no data of its own can leave it alone.
// IsPageComplete still has to be supplied.
class SurveyQuestionPage : public SurveyPage {
 public:
  virtual void Initialize(const PageConfig& /*pageConfig*/) {}
};

// Shows the questions of one page of the setting, and makes them from their templates.
class QuestionsContainer final : public Component {
 public:
  void Initialize(const std::vector<std::shared_ptr<QuestionConfig>>& questions);
  // Asks every question, so that each incomplete one shows it.
  bool AreQuestionsCompleted();
  // A reference to the live list, not a copy; a later Initialize can grow the list and invalidate
  // iterators into it.
  const std::vector<Handle<Question>>& ActiveQuestions() const { return _activeQuestions; }

  void Describe(Fields& f) override { f("QuestionHolder", _questionHolder); }

 private:
  void InitQuestions();
  Question* CreateQuestion(QuestionType questionType);

  // Must be bound in the layout: it is the parent of the created questions and is used without a
  // check.
  Handle<SceneObject> _questionHolder;
  std::vector<Handle<Question>> _activeQuestions;
  // Holds a share of each config, so the configs live at least as long as the container.
  std::vector<std::shared_ptr<QuestionConfig>> _questionConfigs;
};

// Has nothing to fill in, so it counts as complete at any time.
class InformationPage final : public SurveySignupPage {
 public:
  void Initialize(const SurveyConfigData& surveyConfig) override;
  bool IsPageComplete() override { return true; }
  void Describe(Fields& f) override;

 private:
  Handle<Text> _headerText, _text01, _text02, _text03;
};

class PrivacyPolicyPage final : public SurveySignupPage {
 public:
  void Initialize(const SurveyConfigData& surveyConfig) override;
  bool IsPageComplete() override { return true; }
  std::string ButtonText(const SurveyConfigData& surveyConfig) const override {
    return surveyConfig.PrivacyPolicyButtonText;
  }
  void Describe(Fields& f) override;

 private:
  Handle<Text> _headerText, _text;
};

class AboutYouPage final : public SurveySignupPage {
 public:
  void Initialize(const SurveyConfigData& surveyConfig) override;
  bool IsPageComplete() override;
  // Uses the same words as the privacy policy page, "Accept" by default, and not the default
  // button text.
  std::string ButtonText(const SurveyConfigData& surveyConfig) const override {
    return surveyConfig.PrivacyPolicyButtonText;
  }
  void Describe(Fields& f) override;

 private:
  Handle<Text> _headerText, _text;
  Handle<TextQuestion> _nameQuestion, _emailQuestion;
  Handle<DropdownQuestion> _genderQuestion;
};

// Checks only that the entered date is valid. Whether the player is old enough is decided later,
// by AgeConfirmationPage::IsAgeApproved.
class AgeEntryPage final : public SurveySignupPage {
 public:
  void Initialize(const SurveyConfigData&) override { _ageSelector->Initialize(); }
  bool IsPageComplete() override { return _ageSelector->IsEnteredDateValid(); }
  void Describe(Fields& f) override { f("AgeSelector", _ageSelector); }

 private:
  Handle<AgeSelector> _ageSelector;
};

// Works in two steps: Initialize brings the age limit, and OnEnable reads the age and connects the
// buttons. IsPageComplete is true at any age, so whoever leads the player on has to ask
// IsAgeApproved as well.
class AgeConfirmationPage final : public SurveySignupPage {
 public:
  void Initialize(const SurveyConfigData& surveyConfig) override {
    _minimumAge = surveyConfig.MinimumAge;
  }
  bool IsPageComplete() override { return true; }
  // Meaningful only once the page has been enabled. Until then _age is 0, which fails any limit
  // above 0.
  bool IsAgeApproved() const { return _age >= _minimumAge; }
  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnContinue() { OnSurveyPageInput.Raise(SurveyPageOutput::Continue); }
  void OnBack() { OnSurveyPageInput.Raise(SurveyPageOutput::Back); }

  // This page only reads the selector and never initializes it. It has to be one that is set up
  // elsewhere, as AgeEntryPage does with its own.
  Handle<AgeSelector> _ageSelector;
  Handle<UIButton> _continueButton, _backButton;
  Handle<Text> _text;
  int _age = 0;
  int _minimumAge = 18;
};

class RewardPage final : public SurveySignupPage {
 public:
  void Initialize(const SurveyConfigData& surveyConfig) override;
  bool IsPageComplete() override { return true; }
  std::string ButtonText(const SurveyConfigData& surveyConfig) const override {
    return surveyConfig.RewardButtonText;
  }
  void Describe(Fields& f) override;

 private:
  Handle<Text> _headerText, _text;
  // May be left unbound; the page then shows its texts alone.
  Handle<ItemView> _rewardItemView;
};

class QuestionPage final : public SurveyQuestionPage {
 public:
  void Initialize(const PageConfig& pageConfig) override;
  // The container asks all its questions, so this call also brings the incomplete ones to the
  // player's notice.
  bool IsPageComplete() override { return _questionsContainer->AreQuestionsCompleted(); }
  void Describe(Fields& f) override;

 private:
  Handle<Text> _headerText;
  Handle<QuestionsContainer> _questionsContainer;
  PageConfig _pageConfig;
};

// Below the content of a page that scrolls: fills the room that the content leaves in the viewport,
// so that the page's footer sits at the bottom, or takes the spacing between the rows in when the
// content overflows, down to a least spacing.
class PageFooterSpacer final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void LateUpdate() override;
  void Initialize(LayoutElement& layoutElement, Column& verticalLayoutGroup);

  Handle<RectTransform> _viewport;
  Handle<RectTransform> _contentRoot;
  // Awake looks these two up, on this object and on the content root. They are not bound through
  // Describe.
  Handle<LayoutElement> _layoutElement;
  Handle<Column> _verticalLayoutGroup;
  // Heights from the last measurement; 0 also stands for not measured yet and makes LateUpdate
  // measure.
  float _contentHeight = 0;
  float _viewportHeight = 0;
  float _heightDifference = 0;
  // The least spacing and the threshold are starting values that Describe exposes under their own
  // names.
  float _minSpacing = 15;
  float _threshold = 0.1f;
  bool _initialized = false;
};

}  // namespace tessary::social
