// The survey's full-screen overlay: its pages one at a time, a main button that moves forward, a
// back button and an exit button.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/ui/common/ui_overlay_view.h"
#include "features/social/survey/survey_pages.h"
#include "features/social/survey/survey_response_data_controller.h"

namespace tessary::social {

class PlayerSurveyView final : public UIOverlayView {
 public:
  // Must come before the first tap: it builds the pages, and the button handlers work on them.
  void Initialize(std::shared_ptr<const SurveyConfigData> surveyConfig);

  int CurrentPageIndex() const { return _currentPageIndex; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  // Null until Initialize has run. The view keeps ownership, so the pointer must not outlive the
  // view or a further Initialize.
  const SurveyResponseDataController* Responses() const {
    return _surveyResponseDataController.get();
  }

  // Whether the survey was completed.
  Event<bool> OnCloseSurvey;

  void Describe(Fields& f) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void InitializePages();
  void DisplayPage();
  void OnContinueClick();
  void OnBackClick();
  void OnCloseClick() { OnCloseSurvey.Raise(false); }
  void OnProceedFromSurveySignupPage(SurveyPageOutput output);
  // Also true without pages, since 0 >= -1.
  bool IsLastPage() const { return _currentPageIndex >= PageCount() - 1; }
  bool IsSurveyComplete();
  bool TryCompleteSurvey();
  bool TryCollateResponses();
  void CompleteSurvey();

  Handle<UIButton> _mainButton, _backButton, _exitEarlyButton;
  Handle<SceneObject> _pageHolder;
  // Assigned through Describe; the entries that are set become the first entries of _pages.
  std::vector<Handle<SurveySignupPage>> _signupPages;
  Handle<RewardPage> _rewardPage;
  std::shared_ptr<const SurveyConfigData> _surveyConfig;
  // One less than the number of sign-up entries; it limits the back button, not OnBackClick.
  int _minPageIndexForBack = 0;
  int _currentPageIndex = 0;
  // In display order: sign-up, questions, reward. _currentPageIndex points into this list.
  std::vector<Handle<SurveyPage>> _pages;
  std::unique_ptr<SurveyResponseDataController> _surveyResponseDataController;
  // Set once the answers are recorded, and not reset afterwards.
  bool _completed = false;
};

}  // namespace tessary::social
