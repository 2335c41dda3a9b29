/*
 * Fills the survey's pages from the setting and tells whether each one is complete. The signup
 * pages take the whole SurveyConfigData, while a QuestionPage takes one PageConfig and leaves its
 * questions to a QuestionsContainer, which instantiates a template for each. Initialize has to run
 * before a page is asked whether it is complete. AgeConfirmationPage also reads the age each time
 * it is enabled, so the date must have been entered by then. PageFooterSpacer works apart from the
 * pages, adjusting the layout late in the frame until content and viewport agree in height.
 */
#include "features/social/survey/survey_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::social {
namespace {

// A text that the layout does not bind is passed over, so a page can do without any of its texts.
void Show(const Handle<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Lays out again at once, after children came or went.
void RefreshLayoutGroup(SceneObject& object) { Layout::RebuildNow(object); }

}  // namespace

// Call it once for a container: InitQuestions appends to what is already there and removes
// nothing. The layout is rebuilt last, when all the new rows are in place.
void QuestionsContainer::Initialize(const std::vector<std::shared_ptr<QuestionConfig>>& questions) {
  _questionConfigs = questions;
  InitQuestions();
  RefreshLayoutGroup(*_questionHolder);
}

// Instantiates the template for the kind under the holder and returns its Question component. A
// kind without a template gives null, which InitQuestions skips.
Question* QuestionsContainer::CreateQuestion(QuestionType questionType) {
  std::string key;
  switch (questionType) {
    case QuestionType::Text:
      key = "survey/questions/Text";
      break;
    case QuestionType::MultipleChoice:
      key = "survey/questions/MultipleChoice";
      break;
    case QuestionType::Binary:
      key = "survey/questions/Binary";
      break;
    case QuestionType::Slider:
      key = "survey/questions/Slider";
      break;
    case QuestionType::DropDown:
      key = "survey/questions/DropDown";
      break;
    default:
      return nullptr;
  }
  SceneObject& created = AssetCatalog::Current().Instantiate(key, &*_questionHolder);
  return created.GetComponent<Question>();
}

// Null configs and kinds without a template are skipped, so positions in _activeQuestions need not
// match those in _questionConfigs. From the configs A, null, B the active questions are A at 0 and
// B at 1.
void QuestionsContainer::InitQuestions() {
  for (const std::shared_ptr<QuestionConfig>& config : _questionConfigs) {
    if (!config) continue;
    Question* question = CreateQuestion(config->QuestionType);
    if (!question) continue;
    // Comes before SetActive, so the question has its config by the time it is switched on here.
    question->Initialize(config);
    _activeQuestions.emplace_back(*question);
    question->Object().SetActive(true);
    // Moving each new question to the end keeps the order of the setting, whatever else the holder
    // contains.
    question->Object().SetAsLastSibling();
  }
}

// The loop does not stop at the first incomplete question, since the later ones have to be asked
// too. Each incomplete one also triggers a new layout: with two of three incomplete, the holder is
// laid out twice and the result is false. Empty handles do not count against the page, and a page
// without questions is complete.
bool QuestionsContainer::AreQuestionsCompleted() {
  bool complete = true;
  for (const Handle<Question>& question : _activeQuestions) {
    if (!question || question->IsQuestionComplete()) continue;
    complete = false;
    RefreshLayoutGroup(*_questionHolder);
  }
  return complete;
}

void InformationPage::Describe(Fields& f) {
  f("HeaderText", _headerText)("Text01", _text01)("Text02", _text02)("Text03", _text03);
}

void InformationPage::Initialize(const SurveyConfigData& surveyConfig) {
  Show(_headerText, surveyConfig.IntroHeader);
  Show(_text01, surveyConfig.IntroText01);
  Show(_text02, surveyConfig.IntroText02);
  Show(_text03, surveyConfig.IntroText03);
}

void PrivacyPolicyPage::Describe(Fields& f) { f("HeaderText", _headerText)("Text", _text); }

void PrivacyPolicyPage::Initialize(const SurveyConfigData& surveyConfig) {
  Show(_headerText, surveyConfig.PrivacyPolicyHeader);
  Show(_text, surveyConfig.PrivacyPolicyText);
}

void AboutYouPage::Describe(Fields& f) {
  f("HeaderText", _headerText)("Text", _text);
  f("NameQuestion", _nameQuestion)("EmailQuestion", _emailQuestion);
  f("GenderQuestion", _genderQuestion);
}

// The texts may be unbound, but the three questions are used without a check, so the layout has to
// bind them.
void AboutYouPage::Initialize(const SurveyConfigData& surveyConfig) {
  Show(_headerText, surveyConfig.AboutYouHeader);
  Show(_text, surveyConfig.AboutYouPrivacyText);
  _nameQuestion->Initialize(surveyConfig.AboutYouNameQuestion);
  _emailQuestion->Initialize(surveyConfig.AboutYouEmailQuestion);
  _genderQuestion->Initialize(surveyConfig.AboutYouGenderQuestion);
}

// Asks in the order name, email, gender and stops at the first that is not complete.
bool AboutYouPage::IsPageComplete() {
  return _nameQuestion->IsQuestionComplete() && _emailQuestion->IsQuestionComplete() &&
         _genderQuestion->IsQuestionComplete();
}

void AgeConfirmationPage::Describe(Fields& f) {
  f("AgeSelector", _ageSelector)("ContinueButton", _continueButton)("BackButton", _backButton);
  f("Text", _text);
}

// The age is read at each showing and not in Initialize, because the player can go back, change
// the date and return.
void AgeConfirmationPage::OnEnable() {
  SurveySignupPage::OnEnable();
  _age = _ageSelector->GetAge();
  // The translated text is itself the format string and is known only at run time, hence
  // fmt::runtime. The age goes into its placeholder; a malformed placeholder makes fmt throw.
  Show(_text,
       fmt::format(fmt::runtime(Terms::Current().Translate("survey_age_confirmation")), _age));
  // Dropping any earlier subscription first leaves exactly one for each button, so a click raises
  // its event once.
  _continueButton->OnButtonClick.Unsubscribe(*this);
  _backButton->OnButtonClick.Unsubscribe(*this);
  _continueButton->OnButtonClick.Subscribe(*this, [this] { OnContinue(); });
  _backButton->OnButtonClick.Subscribe(*this, [this] { OnBack(); });
}

void AgeConfirmationPage::OnDisable() {
  _continueButton->OnButtonClick.Unsubscribe(*this);
  _backButton->OnButtonClick.Unsubscribe(*this);
  SurveySignupPage::OnDisable();
}

void RewardPage::Describe(Fields& f) {
  f("HeaderText", _headerText)("Text", _text)("RewardItemView", _rewardItemView);
}

// Without a CurrencyModel there is nothing to show as an item, so the page keeps to its two texts.
void RewardPage::Initialize(const SurveyConfigData& surveyConfig) {
  Show(_headerText, surveyConfig.RewardHeader);
  Show(_text, surveyConfig.RewardText);
  if (_rewardItemView && surveyConfig.Reward.CurrencyModel)
    _rewardItemView->Setup(surveyConfig.Reward);
}

void QuestionPage::Describe(Fields& f) {
  f("HeaderText", _headerText)("QuestionsContainer", _questionsContainer);
}

// Works from its own copy of the page, so the header and questions stay valid when the caller's
// PageConfig is gone.
void QuestionPage::Initialize(const PageConfig& pageConfig) {
  _pageConfig = pageConfig;
  // A header may be a term, or the words themselves.
  const Terms& terms = Terms::Current();
  const std::string& header = _pageConfig.PageHeader;
  Show(_headerText, terms.Contains(header) ? terms.Translate(header) : header);
  _questionsContainer->Initialize(_pageConfig.Questions);
  // The container has laid out its holder already; this lays out the container's own object around
  // it.
  RefreshLayoutGroup(_questionsContainer->Object());
}

void PageFooterSpacer::Describe(Fields& f) {
  f("Viewport", _viewport)("ContentRoot", _contentRoot);
  f("MinSpacing", _minSpacing)("Threshold", _threshold);
}

// If either component is missing, _initialized stays false and LateUpdate does nothing.
void PageFooterSpacer::Awake() {
  Component::Awake();
  auto* layoutElement = Object().GetComponent<LayoutElement>();
  auto* group = _contentRoot ? _contentRoot->Object().GetComponent<Column>() : nullptr;
  if (layoutElement && group) Initialize(*layoutElement, *group);
}

void PageFooterSpacer::Initialize(LayoutElement& layoutElement, Column& verticalLayoutGroup) {
  _layoutElement = layoutElement;
  _verticalLayoutGroup = verticalLayoutGroup;
  _initialized = true;
}

// Measures again only while the page does not fit the viewport.
void PageFooterSpacer::LateUpdate() {
  if (!_initialized || !_layoutElement || !_verticalLayoutGroup || !_viewport || !_contentRoot)
    return;
  // Both heights start at 0 and would pass for settled, so the test for zero below forces the
  // first measurement. After that, heights of 799.95 and 800 differ by less than the default
  // threshold of 0.1 and end the work.
  const bool unsettled = std::abs(_contentHeight - _viewportHeight) >= _threshold;
  if (!unsettled && _contentHeight != 0 && _viewportHeight != 0) return;
  // Measured as laid out, not as the rows were before this frame's changes.
  Layout::RebuildNow(_contentRoot->Object());
  _contentHeight = _contentRoot->Size().y;
  _viewportHeight = _viewport->Size().y;
  _heightDifference = _viewportHeight - _contentHeight;
  if (_heightDifference > 0) {
    LayoutElement::Wish wish = _layoutElement->Along(Orientation::Vertical);
    // Adds to the minimum height reached so far. With content of 600 in a viewport of 800 and no
    // minimum yet, it becomes 0 + 200 = 200. If a later pass finds 10 still free, it becomes 210.
    wish.Min = wish.Min.value_or(0) + _heightDifference;
    _layoutElement->Set(Orientation::Vertical, wish);
  } else if (_heightDifference < 0) {
    // The difference is negative here, so adding it narrows the spacing. From a spacing of 40, an
    // overflow of 10 gives 30, while an overflow of 50 would give -10 and is held at the default
    // least spacing of 15.
    _verticalLayoutGroup->SetSpacing(
        std::max(_minSpacing, _verticalLayoutGroup->Spacing() + _heightDifference));
  }
}

}  // namespace tessary::social
