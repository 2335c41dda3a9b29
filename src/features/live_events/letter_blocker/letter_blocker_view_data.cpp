/*
 * Holds the numbers that the letter-blocker's screens show and works out which time they count
 * down to. Update replaces levels, cooldown and origin together, while the rewards stay as
 * constructed. Cooldown and end time are worked out on each call, so they can change without an
 * Update.
 */
#include "features/live_events/letter_blocker/letter_blocker_view_data.h"

#include "platform/core/time/clock.h"

namespace tessary {

// The settings are copied, not moved, into the base: it is initialised first, and the rewards are
// read from them afterwards. Null settings give no rewards here, but make TotalAmountOfLevels
// throw.
LetterBlockerViewData::LetterBlockerViewData(
    std::string id, competitions::CompetitionPtr competition,
    std::shared_ptr<const LetterBlockerGameEventData> settings,
    std::shared_ptr<competitions::Participant> player, economy::ICurrencyApi& currencyApi,
    std::function<void()> onVisuallyProgressedToLevel, TessaryWalletWrapper& walletWrapper)
    : CompetitionGameEventPopupData(std::move(competition), settings, std::move(player)),
      _rewards(settings ? settings->Rewards : std::vector<KeyAmountPair>{}),
      _onVisuallyProgressedToLevel(std::move(onVisuallyProgressedToLevel)),
      _id(std::move(id)),
      _currencyApi(currencyApi),
      _walletWrapper(walletWrapper) {}

void LetterBlockerViewData::Update(std::int64_t currentLevel, std::int64_t currentSeenLevel,
                                   std::optional<DateTime> nextTry, bool fromWelcomePopup) {
  _currentLevel = currentLevel;
  _currentSeenLevel = currentSeenLevel;
  _nextTry = nextTry;
  _fromWelcomePopup = fromWelcomePopup;
}

std::int64_t LetterBlockerViewData::TotalAmountOfLevels() const {
  const auto* settings = dynamic_cast<const LetterBlockerGameEventData*>(ApplicationSetting.get());
  if (!settings)
    throw std::logic_error("The letter blocker's view data has no settings of its own");
  return settings->TotalAmountOfLevels();
}

bool LetterBlockerViewData::IsInCooldown() const { return _nextTry && *_nextTry > Clock::UtcNow(); }

DateTime LetterBlockerViewData::GetEndTime() const {
  const competitions::CompetitionDefinition& definition = Competition->Definition();
  DateTime end;
  switch (Competition->Stage()) {
    case competitions::CompetitionStage::Scheduled:
      end = definition.StartTimeUtc;
      break;
    case competitions::CompetitionStage::Running:
      end = definition.EndTimeUtc;
      break;
    case competitions::CompetitionStage::Finished:
      end = definition.EndClaimTimeUtc;
      break;
    default:
      throw std::out_of_range("The competition is in no stage that has an end");
  }
  // For a stage ending at 18:00, a next try at 15:00 gives 15:00 and one at 20:00 gives 18:00.
  // Once 15:00 has passed, the stage's end counts again.
  if (IsInCooldown() && *_nextTry < end) return *_nextTry;
  return end;
}

void LetterBlockerViewData::OnVisuallyProgressedToCurrentLevel() const {
  if (_onVisuallyProgressedToLevel) _onVisuallyProgressedToLevel();
}

}  // namespace tessary
