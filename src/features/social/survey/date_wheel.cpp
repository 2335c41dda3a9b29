/*
 * Scrolls a column of equally high rows, settles it on a whole row and reports the middle row to a
 * callback. The scroll offset is the one source of truth: the current row, the look of each row
 * and the snap target are all worked out from it. LateUpdate decides when to snap, and a press
 * interrupts the snap. Initialize must have stored rows and a callback before anything is
 * reported.
 */
#include "features/social/survey/date_wheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/async/main_loop.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/layout/layout.h"

namespace tessary::social {

void DateWheelElement::Initialize(int index, const std::string& label) {
  _index = index;
  if (!_text) _text = Object().GetComponentInChildren<Text>(Include::Inactive);
  if (!_text) return;
  const Terms& terms = Terms::Current();
  // A label that is no known term, such as a day number, is shown as it is.
  _text->SetText(terms.Contains(label) ? terms.Translate(label) : label);
  _color = _text->GetColor();
}

float DateWheelElement::FactorAt(float distance) {
  // A row shrinks by 0.2 for each row height: 65 away gives 0.8 and 130 gives 0.6, and from 162.5
  // on it stays at 0.5.
  return std::clamp(1 - (distance / kElementHeight) * kWarpEffectFactor, 0.5f, 1.0f);
}

void DateWheelElement::ScrollUpdating(float yPos) {
  _distanceFromCentre = std::abs(yPos - static_cast<float>(_index) * kElementHeight);
  // Rows three or more heights away keep their last look, which saves work on long wheels.
  if (_distanceFromCentre >= 3 * kElementHeight || !_text) return;
  const float factor = FactorAt(_distanceFromCentre);
  _scale = factor;
  _text->GetTransform().SetLocalScale(Vec2{1, factor});
  _text->SetColor(_color.WithAlpha(factor));
}

void DateWheel::Describe(Fields& f) {
  Component::Describe(f);
  f("ScrollRect", _scrollRect)("SnapThreshold", _snapThreshold);
  f("RowHolder", _rowHolder)("RowTemplate", _rowTemplate);
  f("SnapRefreshTime", _snapRefreshTime);
}

void DateWheel::Initialize(const std::vector<std::string>& options,
                           std::function<void(int)> selectAction) {
  _elements.clear();
  if (_rowHolder && _rowTemplate) {
    auto rows = Object().GetComponentsInChildren<DateWheelElement>(Include::Inactive).size();
    // Only missing rows are cloned: 32 options with 1 row present make 31 clones, and a second
    // call with the same options adds none.
    for (; rows < options.size(); ++rows) _rowTemplate->Clone(&*_rowHolder);
    Layout::RebuildNow(*_rowHolder);
  }
  for (DateWheelElement* element :
       Object().GetComponentsInChildren<DateWheelElement>(Include::Inactive))
    _elements.emplace_back(*element);
  // Without rows the new action is not stored, and CurrentRow answers 0.
  if (_elements.empty()) return;
  for (std::size_t i = 0; i < _elements.size(); ++i) {
    if (i < options.size()) _elements[i]->Initialize(static_cast<int>(i), options[i]);
    _elements[i]->Object().SetActive(true);
  }
  _selectAction = std::move(selectAction);
}

void DateWheel::OnEnable() {
  Component::OnEnable();
  _scrolled = _scrollRect->Scrolled.Subscribe(*this, [this] { ElementScrollUpdate(); });
}

void DateWheel::SetValue(int value) {
  SnapToElement(static_cast<float>(value) * kElementHeight, false);
  // The snap has already reported the row and this reports it again, so the select action must
  // tolerate repeats.
  ElementScrollUpdate();
}

void DateWheel::SnapToElement(float multiple, bool tweenTo) {
  // Remaining scroll speed and an older tween would both go on moving the offset against the new
  // target. The target is an offset and not a row number: row 3 is 195.
  _scrollRect->StopMovement();
  _scrollTween.Kill();
  if (tweenTo) {
    _scrollTween = Tween::Value(*this, Y(), multiple, 0.25s, [this](float y) {
                     _scrollRect->SetOffset(y);
                   }).With(Ease::OutBack);
  } else {
    _scrollRect->SetOffset(multiple);
  }
  // A tween has barely begun here, yet the row reported is already its target, because GetMultiple
  // and CurrentRow round the same offset in the same way.
  SetCurrentElement();
  _snapping = false;
}

void DateWheel::ElementScrollUpdate() {
  for (const Handle<DateWheelElement>& element : _elements) {
    if (element) element->ScrollUpdating(Y());
  }
  SetCurrentElement();
}

int DateWheel::CurrentRow() const {
  if (_elements.empty()) return 0;
  const int row = static_cast<int>(std::nearbyint(Y() / kElementHeight));
  // The offset can lie outside the list: -40 rounds to row -1 and is held at 0. Inside it, 100 /
  // 65 = 1.54 gives row 2.
  return std::clamp(row, 0, static_cast<int>(_elements.size()) - 1);
}

void DateWheel::SetCurrentElement() {
  if (_elements.empty() || !_selectAction) return;
  _selectAction(_elements[CurrentRow()]->Index());
}

float DateWheel::GetMultiple() const {
  return std::nearbyint(Y() / kElementHeight) * kElementHeight;
}

bool DateWheel::IsSnapped() const {
  // The rest test counts in steps of 60, so a wheel at rest on most rows snaps again to the
  // same row now and then, and reports that row again.
  const float rest = std::fmod(Y(), 60.0f);
  return std::abs(rest) < 1e-3f || std::abs(rest - 60.0f) < 1e-3f;
}

void DateWheel::GetInput() {
  const Input& input = Input::Current();
  // The press is read from the global input, not from this wheel, so a press elsewhere also stops
  // the tween and delays the snap.
  if (input.PointerIsDown() || !input.Touches().empty()) {
    _clickDown = true;
    _snapping = false;
    _scrollTween.Kill();
    _scrollTween = {};
  } else {
    _clickDown = false;
  }
}

void DateWheel::LateUpdate() {
  GetInput();
  _t += static_cast<float>(MainLoop::Current().DeltaTime().count());
  if (_t > _snapRefreshTime) {
    // The flag stays set over later frames until a snap or a press clears it.
    if (!_clickDown && !IsSnapped()) _snapping = true;
    _t = 0;
  }
  _vertScrollVelocity = _scrollRect->Velocity();
  // A fling is left to slow down first; the snap waits until the speed is below the threshold, 50
  // by default.
  if (std::abs(_vertScrollVelocity) < _snapThreshold && _snapping)
    SnapToElement(GetMultiple(), true);
}

}  // namespace tessary::social
