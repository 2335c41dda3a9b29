/*
 * Finds where a number of wins lies among the milestones, and keeps that for the wins before and
 * after a game. SetupModel has to come before UpdateModel, which takes the steps and the unlock
 * level from the stored settings. ResetModel empties the states without raising an event.
 */
#include "menu/simple_meta/simple_meta_model.h"

namespace tessary::menu {

SimpleMetaProgressConfig ProgressAt(int wins, std::span<const int> steps, int unlockLevel) {
  const int offset = std::max(unlockLevel, 0);
  SimpleMetaProgressConfig state{.UseVisualProgress = !steps.empty(),
                                 .Progress = wins,
                                 .StepValue = wins - offset,
                                 .StepValueOffset = offset};
  if (steps.empty()) return state;

  // Wins from before the unlock look for their step as 0, though StepValue itself stays negative.
  const int counted = std::max(state.StepValue, 0);
  // With steps {3, 5}, an unlock level of 2 and 12 wins, StepValue is 10; the steps end at 3, 8
  // and 13, so StepIndex is 2.
  for (std::size_t index = 0;; ++index) {
    const int length = steps[std::min(index, steps.size() - 1)];
    state.StepIndex = static_cast<int>(index);
    state.MinStepValue = state.MaxStepValue;
    state.MaxStepValue = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{state.MinStepValue} + length, 0, std::numeric_limits<int>::max()));
    // A last step that no longer moves the maximum would keep the loop going for ever.
    const bool stalls = index + 1 >= steps.size() && state.StepLength() <= 0;
    if (counted < state.MaxStepValue || stalls) return state;
  }
}

void SimpleMetaModel::SetupModel(MetaSettingData settings) {
  _settings = std::move(settings);
  _simpleMetaSetup = SimpleMetaSetupConfig{_settings.UseSimpleMeta, _settings.FontIndex,
                                           !_settings.SimpleMetaProgressionSteps.empty()};
  OnSimpleMetaSetupUpdated.Raise();
}

void SimpleMetaModel::UpdateModel(int previousWins, int wins) {
  const std::vector<int>& steps = _settings.SimpleMetaProgressionSteps;
  _previousProgress = ProgressAt(previousWins, steps, _settings.MetaUnlockLevel);
  _updatedProgress = ProgressAt(wins, steps, _settings.MetaUnlockLevel);
  OnSimpleMetaProgressUpdated.Raise();
}

void SimpleMetaModel::ResetModel() {
  _simpleMetaSetup.reset();
  _previousProgress.reset();
  _updatedProgress.reset();
}

}  // namespace tessary::menu
