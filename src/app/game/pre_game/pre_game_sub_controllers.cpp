/*
 * Wires the betting, booster and keyring sections of the pre-game popup to one shared model.
 * Clicks change the model and the views are redrawn from it: the picker through the model's tier
 * event, the boosters by an explicit refresh after each click. The subscriptions are tied to the
 * view or to its section, so each newly opened view needs its own Bind.
 */
#include "app/game/pre_game/pre_game_sub_controllers.h"

#include "app/game/pre_game/booster_offers.h"
#include "app/game/pre_game/pre_game_info_popups.h"
#include "app/game/pre_game/pre_game_view.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/shop/currency_pack_shop.h"
#include "app/shell/currencies/currency_models.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {

void PreGameBettingController::Bind(PreGameView& view) {
  const auto current = _model.GetCurrentTierData();
  // Leaving here skips the tier events and the info button too, so none of the picker is wired
  // while betting is locked or there are no tiers.
  if (!current || !_model.IsBettingUnlocked()) return;
  PreGameBettingView& betting = *view.BettingView;
  betting.Setup(static_cast<int>(_model.GetTiers().size()));
  betting.SetTier(*current, false);

  // The picker's choice goes to the model, and the picker is redrawn from the model's event, so it
  // shows the tier that the model settled on.
  _model.OnTierUpdated.Subscribe(
      betting, [&betting](const PreGameTierData& tier) { betting.SetTier(tier, true); });
  betting.OnTierUpdated.Subscribe(betting, [this](int tier) { _model.SetTier(tier); });
  view.InfoButton->OnButtonClick.Subscribe(betting, [this] { _info.AddToFlow().Forget(); });
}

void PreGameBoosterController::Bind(PreGameView& view) {
  // An unlimited one joins when the game starts, if it is still unlimited then.
  for (const auto* booster : _model.GetBoosters()) {
    const TimedCurrencyModel& stock = _model.GetTimedCurrency(booster->Id);
    // With a stock of 0 an old selection is dropped; with 1 it stays. This has to run before
    // UpdateBoosters, which would otherwise draw the outdated choice.
    if (stock.HasUnlimitedSupply() || stock.GetAmount() < 1)
      _model.UpdateBoosterSelection(booster->Id, false);
  }
  view.BoosterView->UpdateBoosters(_model);
  view.BoosterView->OnInfoClicked().Subscribe(view, [this] { _info.AddToFlow().Forget(); });
  for (const auto& item : view.BoosterView->Items()) {
    item->OnClicked.Subscribe(
        view, [this, &view](const puzzle::BoosterDefinition& booster, const device::Sound& sound) {
          view.PlaySound(sound);
          OnBoosterClicked(&booster, view).Forget();
        });
  }
}

Task<> PreGameBoosterController::OnBoosterClicked(const puzzle::BoosterDefinition* booster,
                                                  Handle<PreGameView> view) {
  // With one in stock, a click toggles the choice. With none it leads to the mini shop, and
  // without a shop it only redraws.
  if (_model.GetBoosterCount(booster->Id) > 0) {
    const bool chosen = !_model.IsBoosterSelected(booster->Id);
    _model.UpdateBoosterSelection(booster->Id, chosen);
    // Only choosing one counts toward the quests, not putting it back or looking in the shop.
    if (chosen) _objectives.UpdateObjective(FindBoosterOffer(booster->Id)->Objective);
  } else if (_packShop) {
    co_await ShowMiniShop(*booster);
  }
  // The popup may have closed while the mini shop was awaited, hence the handle. If it is still
  // there, the redraw picks up what was bought.
  if (view) view->BoosterView->UpdateBoosters(_model);
}

// The caller has made sure that there is a pack shop. The booster must have an entry in the
// offers, as the result is dereferenced here.
Task<> PreGameBoosterController::ShowMiniShop(const puzzle::BoosterDefinition& booster) const {
  const BoosterOffer& offer = *FindBoosterOffer(booster.Id);
  // When the settings hold no pack for this booster, the price and amount are the defaults of
  // BoosterSetting.
  const auto pack = offer.Pack(_coreGameSetting.Settings().GetBoosterSettings())
                        .value_or(puzzle::BoosterSetting());
  return _packShop->Open({.ProductName = booster.LocalizationKey.Key,
                          .ProductIcon = booster.Icon,
                          .ProductDescription = booster.Description.Key,
                          .ProductPrice = pack.BoosterMiniShopPricePerItem,
                          .ProductAmount = pack.BoosterMiniShopAmount,
                          .ResourceTypeId = booster.Id,
                          .TrackingReason = std::string(offer.PurchaseReason)});
}

void PreGameKeyringController::Bind(PreGameView& view) {
  PreGameKeyRingView& keyRing = *view.KeyRingView;
  TimedCurrencyModel& currency = _model.GetTimedCurrency(PreGameModel::kKeyring);
  // Reads the end time afresh on each call, so added time and a finished countdown both show what
  // the currency says now.
  const auto update = [&keyRing, &currency] {
    keyRing.UpdateView(currency.GetUnlimitedSupplyEndTime());
  };
  // The multiplier gets no first value here but waits for the next tier event, so Bind has to come
  // before the tier is set.
  _model.OnTierUpdated.Subscribe(keyRing, &PreGameKeyRingView::UpdateMultiplier);
  currency.OnUnlimitedSupplyTimeAdded.Subscribe(keyRing, update);
  keyRing.OnTimeOut().Subscribe(keyRing, update);
  update();
}

}  // namespace tessary
