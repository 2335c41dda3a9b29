#include "app/ui/widgets/selector_widgets.h"

#include <algorithm>

#include "framework/quenby/time/time_service.h"

namespace tessary::widgets {
namespace {

template <class Case>
const Case* LastMatch(const std::vector<Case>& cases, const std::string& value) {
  const auto found = std::ranges::find(cases.rbegin(), cases.rend(), value, &Case::DataValue);
  return found == cases.rend() ? nullptr : &*found;
}

template <class Case>
const Case* FirstMatchOrWildcard(const std::vector<Case>& cases, const std::string& value) {
  const auto found = std::ranges::find_if(cases, [&](const Case& entry) {
    return entry.DataValue.empty() || entry.DataValue == value;
  });
  return found == cases.end() ? nullptr : &*found;
}

void Switch(SceneObject& object, bool on) { object.SetActive(on); }
void Switch(Component& component, bool on) { component.SetEnabled(on); }

// Of all that the cases and the defaults name, exactly the chosen are switched on.
template <class Case, class List>
void SwitchOnOnly(const List& chosen, const std::vector<Case>& cases, List Case::* members,
                  const List& defaults) {
  const auto visit = [&chosen](const List& list) {
    for (const auto& item : list) {
      if (item) Switch(*item, std::ranges::find(chosen, item) != chosen.end());
    }
  };
  for (const Case& entry : cases) visit(entry.*members);
  visit(defaults);
}

quenby::ITimeSystem& Time() { return quenby::DefaultService<quenby::TimeService>().System(); }

}  // namespace

void ObjectSelector::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _objectSelections)("DefaultObjects", _defaultObjects);
}

void ObjectSelector::DidAwake() {
  SwitchOnOnly(_defaultObjects, _objectSelections, &ObjectSelection::Objects, _defaultObjects);
}

void ObjectSelector::Select(const std::string& value) {
  const auto* match = LastMatch(_objectSelections, value);
  SwitchOnOnly(match ? match->Objects : _defaultObjects, _objectSelections,
               &ObjectSelection::Objects, _defaultObjects);
}

void TimeObjectSelector::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _objectSelections)("DefaultObjects", _defaultObjects);
}

void TimeObjectSelector::DidAwake() {
  std::ranges::stable_sort(_objectSelections, {}, &ObjectSelection::Threshold);
  Apply(_defaultObjects);
}

void TimeObjectSelector::DidOnEnable() {
  _ticks = Time().OnSecondPassed.Subscribe(*this, &TimeObjectSelector::Refresh);
  Refresh();
}

void TimeObjectSelector::Refresh() {
  if (!_time.Port().Value().HasValue()) return;
  const TimeSpan left = _time.Value() - Time().UTCTime();
  const auto found =
      std::ranges::lower_bound(_objectSelections, left, {}, &ObjectSelection::Threshold);
  Apply(found == _objectSelections.end() ? _defaultObjects : found->Objects);
}

void TimeObjectSelector::Apply(const ObjectList& objects) {
  if (std::exchange(_currentSelection, &objects) == &objects) return;
  SwitchOnOnly(objects, _objectSelections, &ObjectSelection::Objects, _defaultObjects);
}

void ButtonEnabler::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _buttonSelections)("DefaultButtons", _defaultButtons);
}

void ButtonEnabler::Select(const std::string& value) {
  const auto* match = LastMatch(_buttonSelections, value);
  Apply(match ? match->Buttons : _defaultButtons);
}

void ButtonEnabler::Apply(const std::vector<Handle<Button>>& buttons) {
  SwitchOnOnly(buttons, _buttonSelections, &ButtonSelection::Buttons, _defaultButtons);
}

void ColorSelector::Describe(Fields& f) {
  Widget::Describe(f);
  f("TargetGraphics", _targetGraphics)("Cases", _colorSelections)("DefaultColor", _defaultColor);
}

void ColorSelector::Select(const std::string& value) {
  const auto* match = LastMatch(_colorSelections, value);
  for (const auto& graphic : _targetGraphics) {
    if (graphic) graphic->SetColor(match ? match->Color : _defaultColor);
  }
}

void SpriteSelector::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _spriteSelections)("TargetImage", _targetImage)("DefaultSprite", _defaultSprite);
}

void SpriteSelector::Select(const std::string& value) {
  const auto match = std::ranges::find(_spriteSelections, value, &SpriteSelection::DataValue);
  const bool hasPicture = match != _spriteSelections.end() && match->Sprite;
  _targetImage->SetSprite(hasPicture ? match->Sprite : _defaultSprite);
}

void CanvasGroupFadeSelector::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _fadeSelections);
}

void CanvasGroupFadeSelector::Select(const std::string& value) {
  for (const FadeSelection& entry : _fadeSelections) {
    if (entry.Group) entry.Group->SetAlpha(entry.DataValue == value ? entry.Alpha : 1);
  }
}

void ExecuteActionsOnChange::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _actions);
}

void ExecuteActionsOnChange::Select(const std::string& value) {
  if (const auto* match = FirstMatchOrWildcard(_actions, value)) Run(match->Actions);
}

ActionList ExecuteActionsOnChange::Actions() const {
  ActionList all;
  for (const ActionWrapper& entry : _actions)
    all.insert(all.end(), entry.Actions.begin(), entry.Actions.end());
  return all;
}

void SendEventOnChange::Describe(Fields& f) {
  Widget::Describe(f);
  f("Cases", _eventSelections);
}

void SendEventOnChange::Select(const std::string& value) {
  const auto* match = FirstMatchOrWildcard(_eventSelections, value);
  if (match && match->Event) match->Event->Raise();
}

}  // namespace tessary::widgets
