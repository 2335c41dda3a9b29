/*
 * Slides a reel to its chosen entry and passes the category screen's button presses to the themed
 * games service.
 */
#include "app/game/themed/themed_games_widgets.h"

#include "app/game/themed/themed_games_service.h"
#include "platform/core/random/random.h"

namespace tessary {
namespace {

ThemedGamesService& Service() { return quenby::DefaultService<ThemedGamesService>(); }

}  // namespace

void MoveToIndex::Describe(Fields& f) {
  Widget::Describe(f);
  f("Child", _child)("Direction", _direction)("Duration", _duration)("Ease", _ease);
}

void MoveToIndex::SetupPorts(quenby::PortBuilder& ports) {
  _index = ports.CreateInput("Index", 0);
  _numItems = ports.CreateInput("Num Items", 0);
}

void MoveToIndex::OnInputsChanged(bool) {
  // Stops the running slide, so that two tweens do not pull at the same object.
  _move.Kill();
  // The count is tested first: a change that arrives before there are items does not use up the
  // one random start.
  if (_numItems.Value() > 0 && !std::exchange(_firstPositionIsSet, true))
    GetTransform().SetLocalPosition(PositionOf(GetRandomIndex()));
  _move = Tween::LocalMove(*this, PositionOf(_index.Value()), _duration).With(_ease);
}

// For index 2, a child of 100 by 40 and direction (1, 0), this gives (-250, 0): two and a half
// items to the left.
Vec2 MoveToIndex::PositionOf(int index) const {
  const auto i = static_cast<float>(index);
  return Vec2{i + 0.5f, i} * _child->Size() * -_direction;
}

// Any but the last item and the target, if that leaves one.
int MoveToIndex::GetRandomIndex() const {
  std::vector<int> others;
  for (int i = 0; i < _numItems.Value() - 1; ++i) {
    if (i != _index.Value()) others.push_back(i);
  }
  return others.empty() ? _index.Value() : Random::Shared().Pick(others);
}

Task<> ThemedGamesRerollWithCurrencyAction::Execute(quenby::Context) {
  Service().RerollCategoriesWithCurrency();
  return {};
}

// Not awaited, so the action ends at once while the video plays on.
Task<> ThemedGamesRerollWithRVAction::Execute(quenby::Context) {
  Service().RerollCategoriesWithRV().Forget();
  return {};
}

void ThemedGamesSelectCategoryAction::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("CategoryId", _categoryId);
}

// The id is read at the press, not when the action is set up.
Task<> ThemedGamesSelectCategoryAction::Execute(quenby::Context) {
  Service().CategoryChosen(_categoryId->GetValueAs<std::string>());
  return {};
}

}  // namespace tessary
