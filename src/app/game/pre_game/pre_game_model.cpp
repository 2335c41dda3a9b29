/*
 * Holds the rules of the pre-game popup: what is unlocked, what a game costs at the chosen tier,
 * and which boosters go into it. The choices themselves live in the progression state, so they are
 * read back from there, not from fields here. SetTier stores a tier, prices it and tells the
 * listeners; ConsumeSelectedBoosters spends the chosen boosters.
 */
#include "app/game/pre_game/pre_game_model.h"

#include "app/game/pre_game/booster_offers.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {

PreGameModel::PreGameModel(PreGameApplicationSetting& setting,
                           PreGameRvDropdownSetting& dropdownSetting,
                           CoreMetaProgressionUserStateModel& progression,
                           const puzzle::BoosterDefinitionSource& boosterSource,
                           puzzle::CoreGameApplicationSetting& coreGameSetting,
                           ICurrencyModelProvider& currencies, ITransactionController& transactions)
    : _setting(setting),
      _dropdownSetting(dropdownSetting),
      _progression(progression),
      _boosterSource(boosterSource),
      _coreGameSetting(coreGameSetting),
      _currencies(currencies),
      _transactions(transactions),
      _transaction(TransactionResourceKeys::Spend({"entry_cost"}, {})) {}

// Betting wins over the boosters: once it is unlocked, their state no longer matters here.
PreGameModel::PreGameState PreGameModel::State() const {
  if (IsBettingUnlocked()) return PreGameState::Betting;
  return IsBoostersUnlocked() ? PreGameState::BoosterUnLocked : PreGameState::BoostersLocked;
}

bool PreGameModel::IsBettingUnlocked() const {
  // A negative unlock level keeps betting closed for good, while 0 opens it from the first level.
  return Settings().BettingUnlockLevel >= 0 && GetLevel() >= Settings().BettingUnlockLevel;
}

bool PreGameModel::IsBoostersUnlocked() const {
  return std::ranges::any_of(kBoosterOffers,
                             [this](const auto& offer) { return IsBoosterUnlocked(offer.Id); });
}

int PreGameModel::GetLevel() const { return _progression.LevelIndex(); }

void PreGameModel::SetTier(int tier) {
  const auto data = _setting.GetPayToPlayTierData(tier);
  // Stored before the price is worked out, because GetActualCost reads the chosen tier back from
  // the progression. A tier without data falls back to tier 0 and multiplier 1, and raises no
  // event.
  _progression.SetChosenBettingTier(data ? data->Tier : 0);
  _progression.SetChosenBettingMultiplier(data ? data->Reward.Multiplier : 1);
  _transaction = TransactionResourceKeys::Spend({"entry_cost"}, GetActualCost());
  _transactions.ValidateTransaction(_transaction);
  if (data) OnTierUpdated.Raise(*data);
}

// Goes through the whole of SetTier, so the price is worked out anew and the listeners hear of the
// tier again.
void PreGameModel::SetTierFromStoredTier() { SetTier(_progression.ChosenBettingTier()); }

std::optional<PreGameTierData> PreGameModel::GetCurrentTierData() const {
  return _setting.GetPayToPlayTierData(_progression.ChosenBettingTier());
}

std::optional<PreGameTierData> PreGameModel::GetLowestTierData() const {
  return _setting.GetPayToPlayTierData(0);
}

// A free ticket pays for the lowest tier, and the player adds the difference. If the lowest tier
// costs 100 coins and the chosen one 300 coins and 5 gems, the result is 1 ticket, 200 coins and 5
// gems. At the lowest tier the ticket is all.
PreGameModel::Pairs PreGameModel::GetActualCost() const {
  const auto tier = GetCurrentTierData();
  if (!tier) return {};
  if (!GetTimedCurrency(kFreeTicket).CanConsume(1)) return tier->Costs;

  // Tier 0 must have data whenever the chosen tier has.
  const Pairs covered = GetLowestTierData()->Costs;
  Pairs cost{{kFreeTicket, 1}};
  for (const KeyAmountPair& pair : tier->Costs) {
    const auto discount = std::ranges::find(covered, pair.Key, &KeyAmountPair::Key);
    if (discount == covered.end()) {
      cost.push_back(pair);
    } else if (pair.Amount > discount->Amount) {
      // Amounts that the ticket covers in full are left out, so no zero or negative cost gets into
      // the transaction.
      cost.push_back({pair.Key, pair.Amount - discount->Amount});
    }
  }
  return cost;
}

// Keeps the order of the source. The pointers lead into its list, so they are good only as long as
// that list is unchanged.
PreGameModel::Boosters PreGameModel::GetBoosters() const {
  Boosters boosters;
  for (const auto& booster : _boosterSource.BoosterDefinitions) {
    const BoosterOffer* offer = FindBoosterOffer(booster.Id);
    if (offer && Settings().*offer->Enabled) boosters.push_back(&booster);
  }
  return boosters;
}

int PreGameModel::GetBoosterUnlockLevel(std::string_view id) const {
  const BoosterOffer* offer = FindBoosterOffer(id);
  // An id without an offer gets a level too high to reach.
  return offer ? Settings().*offer->UnlockLevel : std::numeric_limits<int>::max();
}

int PreGameModel::GetBoosterCount(std::string_view id) const {
  return GetTimedCurrency(id).GetAmount();
}

bool PreGameModel::IsBoosterSelected(const std::string& id) const {
  return std::ranges::count(_progression.ActivatedBoosters(), id) > 0;
}

void PreGameModel::UpdateBoosterSelection(const std::string& id, bool selected) {
  // Without this check, selecting twice would add the id to the list a second time.
  if (selected == IsBoosterSelected(id)) return;
  if (selected) {
    _progression.AddActivatedBooster(id);
  } else {
    _progression.RemoveActivatedBooster(id);
  }
}

void PreGameModel::ConsumeSelectedBoosters() {
  // Unlimited boosters cannot be tapped in the view, so they are switched on here, before the list
  // is gone through.
  for (const auto* booster : GetBoosters()) {
    if (GetTimedCurrency(booster->Id).HasUnlimitedSupply())
      UpdateBoosterSelection(booster->Id, true);
  }
  for (const std::string& id : _progression.ActivatedBoosters()) {
    // A booster without a definition or a pack would do nothing in the game, so it is not paid
    // for.
    if (!CanApplyBooster(id)) continue;
    _transactions.HandleTransaction(
        TransactionResourceKeys::Spend({"booster_activated"}, {{id, 1}}));
  }
}

bool PreGameModel::CanApplyBooster(std::string_view id) const {
  const BoosterOffer* offer = FindBoosterOffer(id);
  return offer && _boosterSource.GetBoosterDefinition(id) &&
         offer->Pack(_coreGameSetting.Settings().GetBoosterSettings()).has_value();
}

void PreGameModel::TrySetKeyringActive() {
  _progression.SetKeyringActive(GetTimedCurrency(kKeyring).HasUnlimitedSupply());
}

// Throws instead of returning null, so callers can use the result unchecked; the id must be that
// of a timed currency.
TimedCurrencyModel& PreGameModel::GetTimedCurrency(std::string_view id) const {
  TimedCurrencyModel* model = _currencies.GetTimedCurrency(id);
  return model ? *model : throw std::invalid_argument(fmt::format("{} is no timed currency", id));
}

bool PreGameModel::IsRvDropdownEnabled(bool canAffordGemCost) const {
  const PreGameRvDropdownData& dropdown = _dropdownSetting.Settings();
  // Hidden only if both hold: the player can afford the gems and the settings ask for it.
  return dropdown.Enabled && !(canAffordGemCost && dropdown.HideIfPreGameCostAffordable);
}

// Nothing means that a video can be watched now. With 600 seconds between videos and the last at
// 12:00, a call at 12:04 gives 12:10, and one at 12:10 gives nothing. It goes by server time, not
// the device's clock.
std::optional<DateTime> PreGameModel::GetRvDropdownVideoAvailableDt() const {
  const DateTime next = _progression.LastViewedRvDropdownVideoDateTime() +
                        Seconds(_dropdownSetting.Settings().SecondsBetweenVideos);
  if (next <= TimeUtility::GetCurrentServerTime()) return std::nullopt;
  return next;
}

void PreGameModel::SaveLastTimeViewedRvDropDown() { _progression.SetLastViewedRvDropdown(); }

}  // namespace tessary
