/*
 * Builds one list of pages from sign-up pages, configured question pages and a reward page, and
 * walks through it by index. The main button and the sign-up pages' own output both lead to
 * OnContinueClick, which checks the current page and then either completes the survey or moves on.
 * The view does not close itself: it raises OnCloseSurvey and leaves closing to the listener.
 * Initialize must run before the buttons are used.
 */
#include "features/social/survey/player_survey_view.h"

#include "foundation/logging/cdebug.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::social {

void PlayerSurveyView::Describe(Fields& f) {
  UIOverlayView::Describe(f);
  f("MainButton", _mainButton)("BackButton", _backButton)("ExitEarlyButton", _exitEarlyButton);
  f("PageHolder", _pageHolder)("SignupPages", _signupPages)("RewardPage", _rewardPage);
}

void PlayerSurveyView::OnEnable() {
  UIOverlayView::OnEnable();
  _mainButton->OnButtonClick.Subscribe(*this, [this] { OnContinueClick(); });
  _backButton->OnButtonClick.Subscribe(*this, [this] { OnBackClick(); });
  _exitEarlyButton->OnButtonClick.Subscribe(*this, [this] { OnCloseClick(); });
}

void PlayerSurveyView::OnDisable() {
  for (const Handle<UIButton>& button : {_mainButton, _backButton, _exitEarlyButton}) {
    if (button) button->OnButtonClick.Unsubscribe(*this);
  }
  UIOverlayView::OnDisable();
}

void PlayerSurveyView::Initialize(std::shared_ptr<const SurveyConfigData> surveyConfig) {
  _surveyConfig = std::move(surveyConfig);
  // A new controller for each call means that answers recorded earlier are not carried over.
  _surveyResponseDataController =
      std::make_unique<SurveyResponseDataController>(_surveyConfig->SurveyId);
  InitializePages();
  DisplayPage();
}

void PlayerSurveyView::InitializePages() {
  _pages.clear();
  // With 4 sign-up pages, all set, this is 3 and the questions start at index 4. DisplayPage then
  // shows the back button from index 5 on, so the first question page offers no way back into
  // sign-up.
  _minPageIndexForBack = static_cast<int>(_signupPages.size()) - 1;
  for (const Handle<SurveySignupPage>& page : _signupPages) {
    if (!page) continue;
    page->Object().SetActive(false);
    page->Initialize(*_surveyConfig);
    _pages.emplace_back(*page);
    // Dropping an earlier subscription first keeps a repeated Initialize from handling one input
    // twice.
    page->OnSurveyPageInput.Unsubscribe(*this);
    page->OnSurveyPageInput.Subscribe(
        *this, [this](SurveyPageOutput output) { OnProceedFromSurveySignupPage(output); });
  }
  for (const PageConfig& config : _surveyConfig->Pages) {
    SceneObject& created = AssetCatalog::Current().Instantiate("PlayerSurveyPage", &*_pageHolder);
    auto* page = created.GetComponent<QuestionPage>();
    if (!page) {
      // An instance without a QuestionPage is removed and skipped, so there can be fewer pages
      // than the config lists.
      created.Destroy();
      continue;
    }
    created.SetActive(false);
    page->Initialize(config);
    _pages.emplace_back(*page);
  }
  if (_rewardPage) {
    _rewardPage->Object().SetActive(false);
    _rewardPage->Initialize(*_surveyConfig);
    _pages.emplace_back(*_rewardPage);
  }
}

void PlayerSurveyView::DisplayPage() {
  _backButton->Object().SetActive(_currentPageIndex > _minPageIndexForBack + 1);
  // Needs at least one page, as the index is not checked here.
  _mainButton->SetText(_pages[_currentPageIndex]->ButtonText(*_surveyConfig));
  for (int i = 0; i < PageCount(); ++i) _pages[i]->Object().SetActive(i == _currentPageIndex);
}

void PlayerSurveyView::OnContinueClick() {
  // The completed flag keeps a further tap from recording the answers and raising the close event
  // again.
  if (_completed || _pages.empty() || !_pages[_currentPageIndex]->IsPageComplete()) return;
  if (auto* confirmation = dynamic_cast<AgeConfirmationPage*>(&*_pages[_currentPageIndex])) {
    if (!confirmation->IsAgeApproved()) {
      CDebug::LogError("Is NOT age approved.");
      // A refused age ends the survey as not completed, before any answer is recorded.
      OnCloseSurvey.Raise(false);
      return;
    }
    CDebug::Log("Is age approved.");
  }
  // Before the last page TryCompleteSurvey just answers false and the survey advances. On the last
  // page, a question still open leaves the view where it is.
  if (!TryCompleteSurvey() && !IsLastPage()) {
    ++_currentPageIndex;
    DisplayPage();
  }
}

void PlayerSurveyView::OnBackClick() {
  if (_currentPageIndex <= 0) return;
  --_currentPageIndex;
  DisplayPage();
}

void PlayerSurveyView::OnProceedFromSurveySignupPage(SurveyPageOutput output) {
  if (output == SurveyPageOutput::Continue) {
    OnContinueClick();
  } else {
    OnBackClick();
  }
}

bool PlayerSurveyView::IsSurveyComplete() {
  for (const Handle<SurveyPage>& page : _pages) {
    // Only question pages are asked again; the sign-up pages were checked when the player moved
    // past them.
    if (dynamic_cast<QuestionPage*>(&*page) && !page->IsPageComplete()) return false;
  }
  return true;
}

bool PlayerSurveyView::TryCompleteSurvey() {
  // The order matters: answers are recorded only once the last page is reached and the questions
  // are complete.
  if (!IsLastPage() || !IsSurveyComplete() || !TryCollateResponses()) return false;
  CompleteSurvey();
  OnCloseSurvey.Raise(true);
  return true;
}

bool PlayerSurveyView::TryCollateResponses() {
  std::vector<ResponseData> responses;
  for (const Handle<SurveyPage>& page : _pages) {
    // Inactive objects are included because only the current page is active; otherwise the answers
    // of earlier pages would be missed.
    for (Question* question : page->Object().GetComponentsInChildren<Question>(Include::Inactive))
      responses.push_back(question->GetQuestionResponse());
    for (AgeSelector* age : page->Object().GetComponentsInChildren<AgeSelector>(Include::Inactive))
      responses.push_back(age->GetQuestionResponse());
  }
  _surveyResponseDataController->RecordSurveyResponses(responses);
  return true;
}

void PlayerSurveyView::CompleteSurvey() {
  _completed = true;
  // The answers are kept only while the survey is open, and the reward is not granted yet.
  CDebug::LogError("Not implemented");
  CDebug::LogError("Give reward");
}

}  // namespace tessary::social
