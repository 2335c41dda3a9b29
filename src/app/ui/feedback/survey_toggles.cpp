/*
 * Shows the options of a question as labelled toggles and keeps the number chosen within a limit.
 * Initialize subscribes one handler to all toggles; each change makes it recount the choices, lock
 * or unlock the options and then raise OnTogglesChanged. The choice is not stored anywhere else:
 * the query methods read it from the toggles when asked.
 */
#include "app/ui/feedback/survey_toggles.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/logging/cdebug.h"

namespace tessary {
namespace {

constexpr float kLockedAlpha = 0.75f;

}  // namespace

void SurveyToggle::Initialize(const std::string& text) {
  // The search includes inactive objects, so a label that is switched off is found too. It is
  // kept, and a later call only changes the term.
  if (!_labelText) _labelText = GetComponentInChildren<Text>(Include::Inactive);
  if (_labelText) _labelText->SetTerm(text);
  Object().SetActive(static_cast<bool>(_labelText));
}

std::string SurveyToggle::GetLabel() const { return _labelText ? _labelText->GetText() : ""; }

void SurveyToggle::SetToggleInteractable(bool value) {
  Toggle().SetInteractable(value);
  if (_canvasGroup) _canvasGroup->SetAlpha(value ? 1 : kLockedAlpha);
}

void SurveyQuestionToggles::Initialize(std::vector<Handle<SurveyToggle>> toggles,
                                       int maxActiveToggles) {
  if (maxActiveToggles < 1) {
    CDebug::LogError("maxActiveToggles can't be less than 1.", this);
    maxActiveToggles = 1;
  }
  _toggles = std::move(toggles);
  // The limit never exceeds the number of options: 5 allowed out of 3 becomes 3. One option with a
  // limit of 3 ends at 1 and so gets a group.
  _maxActiveToggles = std::min(maxActiveToggles, static_cast<int>(_toggles.size()));
  if (_maxActiveToggles <= 1 && !_toggleGroup) _toggleGroup = Object().AddComponent<ToggleGroup>();
  for (const auto& toggle : _toggles) {
    toggle->Toggle().ValueChanged.Subscribe(*this, [this](bool) { OnToggleValueChanged(); });
  }
}

void SurveyQuestionToggles::OnToggleValueChanged() {
  // With a limit of 2 and four options, the second choice locks the other two. The chosen ones
  // stay interactable, since taking one back is the only way to unlock the rest.
  const auto chosen = std::ranges::count_if(_toggles, [](auto& t) { return t->Toggle().IsOn(); });
  // In a group another choice takes the present one back, so nothing is locked there.
  const bool isFull = !_toggleGroup && chosen >= _maxActiveToggles;
  for (const auto& toggle : _toggles) {
    toggle->SetToggleInteractable(!isFull || toggle->Toggle().IsOn());
  }
  // Raised last, so listeners find the locks already up to date.
  OnTogglesChanged.Raise();
}

bool SurveyQuestionToggles::IsAnyToggleOn() const {
  return std::ranges::any_of(_toggles, [](auto& toggle) { return toggle->Toggle().IsOn(); });
}

// The labels come in the order of the options, not in the order they were chosen.
std::vector<std::string> SurveyQuestionToggles::GetActiveToggleLabels() const {
  std::vector<std::string> labels;
  for (const auto& toggle : _toggles) {
    if (toggle->Toggle().IsOn()) labels.push_back(toggle->GetLabel());
  }
  return labels;
}

std::string SurveyQuestionToggles::GetActiveTogglesData() const {
  return fmt::to_string(fmt::join(GetActiveToggleLabels(), ", "));
}

}  // namespace tessary
