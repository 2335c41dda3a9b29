/*
 * Shows each booster on offer in one state and reports taps on it. UpdateBoosters hands the model
 * and a definition to each item, which keeps pointers to both and reads the model again at every
 * redraw. A tap changes no selection here: it raises OnClicked, and the view must be refreshed
 * once the model has changed.
 */
#include "app/game/pre_game/pre_game_booster_view.h"

#include "app/game/pre_game/pre_game_betting_view.h"
#include "app/shell/currencies/currency_models.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

void PreGameBoosterItemView::Describe(Fields& f) {
  f("Button", _button)("Icon", _icon)("UnlockLevel", _unlockLevel)("Count", _count);
  f("UnlimitedTimer", _unlimitedTimer)("Locked", _locked)("Selected", _selected);
  f("HasBoosters", _hasBoosters)("NoBoosters", _noBoosters);
  f("SelectSound", _selectSound)("DeselectSound", _deselectSound);
}

void PreGameBoosterItemView::Awake() {
  _button->OnButtonClick.Subscribe(*this, &PreGameBoosterItemView::Click);
  // When the unlimited time runs out, the item redraws itself and goes back to showing its stock.
  _unlimitedTimer->OnTimeOut.Subscribe(*this, &PreGameBoosterItemView::UpdateVisuals);
}

// Model and booster must outlive the item, as only pointers are kept. It has to run before the
// first click or timeout, since both read them.
void PreGameBoosterItemView::Setup(const PreGameModel& model,
                                   const puzzle::BoosterDefinition& booster) {
  _model = &model;
  _booster = &booster;
  Object().SetName(booster.Id);
  UpdateVisuals();
}

void PreGameBoosterItemView::UpdateVisuals() {
  const std::string& id = _booster->Id;
  const bool unlocked = _model->IsBoosterUnlocked(id);
  const auto unlimitedUntil =
      unlocked ? _model->GetTimedCurrency(id).GetUnlimitedSupplyEndTime() : std::nullopt;
  // Locked and unlimited come before everything else. Only a counted item shows one of selected,
  // in stock or none left: with a count of 0 and no selection, _noBoosters alone is on.
  const bool counted = unlocked && !unlimitedUntil;
  const bool selected = counted && _model->IsBoosterSelected(id);
  const int count = _model->GetBoosterCount(id);

  _icon->SetSprite(unlocked ? _booster->Icon : _booster->LockedIcon);
  _locked->SetActive(!unlocked);
  if (!unlocked) {
    // Levels count from zero inside, so 4 is shown as 5. The wider type keeps the largest int,
    // which stands for a booster without an offer, from overflowing.
    const auto level = std::int64_t{_model->GetBoosterUnlockLevel(id)} + 1;
    _unlockLevel->SetTerm("pre_game_booster_level", {std::to_string(level)});
  }
  ShowCountdown(_unlimitedTimer->Object(), *_unlimitedTimer, unlimitedUntil);
  _selected->SetActive(selected);
  _hasBoosters->SetActive(counted && !selected && count > 0);
  _noBoosters->SetActive(counted && !selected && count < 1);
  _count->SetText(std::to_string(count));
}

void PreGameBoosterItemView::Click() {
  const std::string& id = _booster->Id;
  if (!_model->IsBoosterUnlocked(id) || _model->GetTimedCurrency(id).HasUnlimitedSupply()) return;
  device::Sound sound;
  if (_model->GetBoosterCount(id) > 0) {
    // Read before the listener acts, so a booster that is selected now gets the sound of being
    // deselected. With none in stock the sound stays empty, but the click is still raised.
    sound = _model->IsBoosterSelected(id) ? _deselectSound : _selectSound;
    Tween::CompleteAll(_icon);
    Tween::PunchPosition(_icon, {0, 5}, 0.5s);
    Tween::PunchScale(_icon, Vec2{0.05f}, 0.35s);
  }
  OnClicked.Raise(*_booster, sound);
}

void PreGameBoosterView::UpdateBoosters(const PreGameModel& model) {
  const PreGameModel::Boosters boosters = model.GetBoosters();
  Object().SetActive(!boosters.empty());
  // Runs over the items, not the boosters: with five items and three boosters the last two are
  // hidden, and a booster beyond the last item is not shown.
  for (std::size_t i = 0; i < _items.size(); ++i) {
    _items[i]->Object().SetActive(i < boosters.size());
    if (i < boosters.size()) _items[i]->Setup(model, *boosters[i]);
  }
}

}  // namespace tessary
