// The choices before a game: the tier with its price, and the boosters. They are stored with the
// player's progress, and the menu's play buttons follow them too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/game/pre_game/pre_game_settings.h"
#include "app/shell/transactions/transaction.h"
#include "puzzle/view/boosters/booster_definition.h"

namespace tessary {

class CoreMetaProgressionUserStateModel;
class ITransactionController;
class TimedCurrencyModel;
namespace puzzle {
class CoreGameApplicationSetting;
}

class PreGameModel {
 public:
  static constexpr const char* kFreeTicket = "FreeTicket";
  static constexpr const char* kKeyring = "Keyring";

  enum class PreGameState { BoostersLocked, BoosterUnLocked, Betting };
  using Pairs = std::vector<KeyAmountPair>;
  using Boosters = std::vector<const puzzle::BoosterDefinition*>;

  PreGameModel(PreGameApplicationSetting& setting, PreGameRvDropdownSetting& dropdownSetting,
               CoreMetaProgressionUserStateModel& progression,
               const puzzle::BoosterDefinitionSource& boosterSource,
               puzzle::CoreGameApplicationSetting& coreGameSetting,
               ICurrencyModelProvider& currencies, ITransactionController& transactions);

  PreGameState State() const;
  bool IsBettingUnlocked() const;
  bool IsBoostersUnlocked() const;
  int GetLevel() const;
  const PreGameSettingData& Settings() const { return _setting.Settings(); }

  // One that is not on offer gives the first; with no tiers at all, a game is free.
  void SetTier(int tier);
  void SetTierFromStoredTier();
  const std::vector<PreGameTierData>& GetTiers() const { return Settings().Tiers; }
  std::optional<PreGameTierData> GetCurrentTierData() const;
  std::optional<PreGameTierData> GetLowestTierData() const;

  // A free ticket, when there is one, stands in for the price of the lowest tier.
  Pairs GetActualCost() const;
  // Pays that cost, as it was when the tier was last set.
  const TransactionPtr& PreGameTransaction() const { return _transaction; }

  Boosters GetBoosters() const;
  int GetBoosterUnlockLevel(std::string_view id) const;
  bool IsBoosterUnlocked(std::string_view id) const {
    return GetLevel() >= GetBoosterUnlockLevel(id);
  }
  int GetBoosterCount(std::string_view id) const;
  bool IsBoosterSelected(const std::string& id) const;
  void UpdateBoosterSelection(const std::string& id, bool selected);
  // Those of unlimited supply are in every game. They stay selected until the puzzle applies them.
  // One that the game cannot apply, for want of its definition or its settings, is not spent and
  // stays selected for a later game.
  void ConsumeSelectedBoosters();
  bool CanApplyBooster(std::string_view id) const;
  void TrySetKeyringActive();
  // A booster, the free ticket or the keyring.
  TimedCurrencyModel& GetTimedCurrency(std::string_view id) const;

  bool IsRvDropdownEnabled(bool canAffordGemCost) const;
  // Nothing if one may be watched now.
  std::optional<DateTime> GetRvDropdownVideoAvailableDt() const;
  void SaveLastTimeViewedRvDropDown();

  Event<const PreGameTierData&> OnTierUpdated;

 private:
  PreGameApplicationSetting& _setting;
  PreGameRvDropdownSetting& _dropdownSetting;
  CoreMetaProgressionUserStateModel& _progression;
  const puzzle::BoosterDefinitionSource& _boosterSource;
  puzzle::CoreGameApplicationSetting& _coreGameSetting;
  ICurrencyModelProvider& _currencies;
  ITransactionController& _transactions;
  TransactionPtr _transaction;
};

}  // namespace tessary
