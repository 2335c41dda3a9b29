/*
 * Fills the two info popups from the model. Each has a fixed row of views, matched by index to the
 * tiers or boosters; spare views are hidden, and entries beyond the last view are not shown.
 */
#include "app/game/pre_game/pre_game_info_popups.h"

namespace tessary {

void PreGameBettingInfoView::Describe(Fields& f) {
  // The base class adds its own fields first; without this call they would be missing from the
  // description.
  UIPopupView::Describe(f);
  f("RewardViews", _rewardViews);
}

void PreGameBettingInfoView::Setup(const PreGameModel& model) {
  const auto& tiers = model.GetTiers();
  for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
    _rewardViews[i]->Object().SetActive(i < tiers.size());
    if (i < tiers.size()) _rewardViews[i]->SetTier(tiers[i]);
  }
}

void PreGameBoosterInfoBoosterView::Describe(Fields& f) {
  f("Icon", _icon)("BoosterName", _boosterName)("Description", _description);
}

void PreGameBoosterInfoBoosterView::Setup(const puzzle::BoosterDefinition& booster) {
  _icon->SetSprite(booster.Icon);
  _boosterName->SetText(booster.GetTranslatedName());
  _description->SetText(booster.GetTranslatedDescription());
}

void PreGameBoosterInfoView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("BoosterViews", _boosterViews);
}

void PreGameBoosterInfoView::Setup(const PreGameModel& model) {
  // Only boosters enabled in the settings are explained, in the same order as in the popup's
  // booster row.
  const PreGameModel::Boosters boosters = model.GetBoosters();
  for (std::size_t i = 0; i < _boosterViews.size(); ++i) {
    _boosterViews[i]->Object().SetActive(i < boosters.size());
    if (i < boosters.size()) _boosterViews[i]->Setup(*boosters[i]);
  }
}

}  // namespace tessary
