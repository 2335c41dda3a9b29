// What the letter-blocker's badge and popups read: the player's level and what they have watched
// of it, the end of a cooldown, the grand prize, and the time that they count down to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/competitions/competition_game_event_popup_data.h"
#include "features/live_events/letter_blocker/letter_blocker_game_event_data.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class TessaryWalletWrapper;
namespace economy {
class ICurrencyApi;
}

class LetterBlockerViewData final : public CompetitionGameEventPopupData {
 public:
  LetterBlockerViewData(std::string id, competitions::CompetitionPtr competition,
                        std::shared_ptr<const LetterBlockerGameEventData> settings,
                        std::shared_ptr<competitions::Participant> player,
                        economy::ICurrencyApi& currencyApi,
                        std::function<void()> onVisuallyProgressedToLevel,
                        TessaryWalletWrapper& walletWrapper);

  void Update(std::int64_t currentLevel, std::int64_t currentSeenLevel,
              std::optional<DateTime> nextTry, bool fromWelcomePopup);

  const std::string& Id() const { return _id; }
  std::int64_t CurrentLevel() const { return _currentLevel; }
  std::int64_t CurrentSeenLevel() const { return _currentSeenLevel; }
  const std::optional<DateTime>& NextTry() const { return _nextTry; }
  bool FromWelcomePopup() const { return _fromWelcomePopup; }
  const std::vector<KeyAmountPair>& Rewards() const { return _rewards; }
  TessaryWalletWrapper& WalletWrapper() const { return _walletWrapper; }
  economy::ICurrencyApi& CurrencyApi() const { return _currencyApi; }
  const Sprite& LocalPlayerAvatar() const { return _localPlayerAvatar; }
  void SetLocalPlayerAvatar(Sprite avatar) { _localPlayerAvatar = std::move(avatar); }
  std::int64_t TotalAmountOfLevels() const;

  // The device's clock decides, as it set the cooldown.
  bool IsInCooldown() const;
  // The stage's end, or the cooldown's when that comes first.
  DateTime GetEndTime() const;
  void OnVisuallyProgressedToCurrentLevel() const;

 private:
  std::int64_t _currentLevel = 0;
  std::int64_t _currentSeenLevel = 0;
  std::optional<DateTime> _nextTry;
  std::vector<KeyAmountPair> _rewards;
  std::function<void()> _onVisuallyProgressedToLevel;
  std::string _id;
  Sprite _localPlayerAvatar;
  bool _fromWelcomePopup = false;
  economy::ICurrencyApi& _currencyApi;
  TessaryWalletWrapper& _walletWrapper;
};

using LetterBlockerViewDataPtr = std::shared_ptr<LetterBlockerViewData>;

}  // namespace tessary
