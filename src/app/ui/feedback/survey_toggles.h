// The options of a question: each one a toggle with a label, and the set of them that limits how
// many may be chosen at once.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/toggle.h"

namespace tessary {

// Sits beside the Toggle of one option.
class SurveyToggle final : public Component {
 public:
  // Labels the option with a term. Without a label the option stays hidden.
  void Initialize(const std::string& text);
  std::string GetLabel() const;
  // An option that cannot be chosen now is faded.
  void SetToggleInteractable(bool value);

  tessary::Toggle& Toggle() const { return RequireComponent<tessary::Toggle>(); }

  void Describe(Fields& f) override { f("Label", _labelText)("CanvasGroup", _canvasGroup); }

 private:
  Handle<Text> _labelText;  // The first text below it, unless given.
  Handle<CanvasGroup> _canvasGroup;
};

// Placed on the object above the options' toggles.
class SurveyQuestionToggles final : public Component {
 public:
  // With room for a single choice the options form a group, in which choosing one takes the
  // others back and the choice cannot be taken back. With room for more, the options that are
  // not chosen are locked while the set is full.
  void Initialize(std::vector<Handle<SurveyToggle>> toggles, int maxActiveToggles);
  bool IsAnyToggleOn() const;
  std::vector<std::string> GetActiveToggleLabels() const;
  // The chosen labels, with ", " between them.
  std::string GetActiveTogglesData() const;

  Event<> OnTogglesChanged;

 private:
  void OnToggleValueChanged();

  Handle<ToggleGroup> _toggleGroup;
  std::vector<Handle<SurveyToggle>> _toggles;
  int _maxActiveToggles = 1;
};

}  // namespace tessary
