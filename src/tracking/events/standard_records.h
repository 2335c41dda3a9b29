// The standard events as plain data with a JSON form, for tools that read or write them. The game
// itself sends through TrackingApi.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/data/fields.h"
#include "platform/core/random/guid.h"
#include "platform/core/time/date_time.h"

namespace tessary::tracking::standard {

using Text = std::optional<std::string>;
using Number = std::optional<std::int64_t>;
using Flag = std::optional<bool>;

enum class GameOpponentType { Bot, User };
enum class AdClass { Banners, Interstitials, Offerwalls, Videos };

// `Describe` isn't virtual here or in the derived records, so call it on the record's own type:
// through a reference to `StandardEvent` only the common fields would be listed.
struct StandardEvent {
  void Describe(Fields& f);

  Text CoreLevel;
  Number EnergyCurrencyBalance;
  std::optional<Guid> GameId;
  Text GameModeTier1;
  Text GameModeTier2;
  Text GlobalHappeningEdition;
  Number GlobalHappeningLeaderboardPosition;
  std::optional<DateTimeOffset> GlobalHappeningStartTs;
  Text GlobalHappeningType;
  Text HappeningEdition;
  Number HappeningLeaderboardPosition;
  std::optional<DateTimeOffset> HappeningStartTs;
  Text HappeningTier1Id;
  Text HappeningTier2Id;
  Text HappeningTypeTier1;
  Text HappeningTypeTier2;
  Number HintsBalance;
  // Stays in the list without `kOmitNull`, so treat it differently from its optional neighbours
  // when editing `Describe`.
  Text Location;
  Number MergeBoardFillrate;
  // The braces start it at 0; unlike the other balances it can't be unset.
  std::int64_t PrimaryCurrencyBalance{};
  Text Progression;
  Text RoomId;
  Text RoundId;
  Number SecondaryCurrencyBalance;
  Number Skill;
  Number SwapsBalance;
  Number Xp;
};

struct Ping : StandardEvent {
  void Describe(Fields& f);

  std::int64_t PingInterval{};
};

struct CoreLevelComplete : StandardEvent {
  void Describe(Fields& f);

  Text CoreLevelCompleteInfo;
};

struct EconomyEngagement : StandardEvent {
  void Describe(Fields& f);

  Text EconFailReason;
  Text EconReason;
  Text EconReceivedAmounts;
  Text EconReceivedUnits;
  // A double here, while `EconomyEngagementEvent` holds the amount as a float.
  double EconSpentAmount{};
  Text EconSpentUnit;
  // Not optional, so the record has an id even before one is assigned; `ShowAd` declares its
  // transaction id as optional.
  Guid EconTransactionId;
};

struct EconomyPrecursor : StandardEvent {
  void Describe(Fields& f);

  Text EconReason;
  Text EconTypeOfEngagement;
};

// Holds what the records of a game have in common. A field added here must also be listed in
// `GameEvent::Describe`, and then appears in the continued, started, round and finished records.
struct GameEvent : StandardEvent {
  void Describe(Fields& f);

  Text GameBoardId;
  Text GameBoardType;
  Text GameBoostersActive;
  Number GameDifficulty;
  Text GameDifficultyComponents;
  Text GameDifficultyComponentsAmounts;
  Text GameDifficultyDisplay;
  Text GameDifficultyDisplayReason;
  Flag GameIsFriend;
  Flag GameIsRecorded;
  Text GameLanguage;
  // The namespace is needed because the member has the same name as its type; inside the struct
  // the bare name has to mean the member.
  std::optional<standard::GameOpponentType> GameOpponentType;
  Text GameOpponentUserid;
  Text GameStartCode;
};

// Has no `Describe` of its own, so it yields exactly the sorted list of `GameEvent`.
struct GameContinued : GameEvent {};

struct GameStarted : GameEvent {
  void Describe(Fields& f);

  Text GameBoostersAvailable;
  Text GameBoostersAvailableAmounts;
};

struct GameRoundFinished : GameEvent {
  void Describe(Fields& f);

  Text RoundBonus;
  Number RoundItemsAttempted;
  Number RoundItemsAvailable;
  Number RoundItemsSuccessful;
  Number RoundNumber;
  Text RoundOpponentBonus;
  // Both running scores are texts in this record, whereas `GameRoundFinishedEvent` has a text for
  // the opponent's and a number for the player's.
  Text RoundOpponentRunningScore;
  Number RoundOpponentScore;
  Number RoundPlayerSequence;
  Text RoundRunningScore;
  Number RoundScore;
  Number RoundSlotsAvailable;
  Number RoundStreak;
  Number RoundTotalRounds;
  Text RoundWord;
};

struct GameFinished : GameEvent {
  void Describe(Fields& f);

  Number GameFinalBonus;
  Number GameFinalScore;
  // Starts as false and can't be unset, unlike the scores and the margin around it.
  bool GameIsVictory{};
  Number GameOpponentFinalBonus;
  Number GameOpponentFinalScore;
  Number GameStreakCount;
  Number GameWinLoseMargin;
};

struct GuiInteraction : StandardEvent {
  void Describe(Fields& f);

  Text GuiAdjustId;
  Text GuiElement;
  Text GuiScreen;
  Text GuiValue;
};

struct HappeningStarted : StandardEvent {
  void Describe(Fields& f);

  // Required, while the start in `StandardEvent` is optional.
  DateTimeOffset HappeningEndTs;
  bool HappeningIsRecurring{};
};

// Inherits `StandardEvent::Describe` directly, which lists without sorting.
struct HappeningFinished : StandardEvent {};

// Shared by both tiers; the record's type, not a field, tells the first tier from the second.
struct HappeningTierEvent : StandardEvent {
  void Describe(Fields& f);

  Text HappeningDetail;
};

struct HappeningTier1Started : HappeningTierEvent {};

struct HappeningTier2Started : HappeningTierEvent {};

// Adds an outcome for the finished records. It is a `Flag`, so an unknown outcome can be kept
// apart from false.
struct HappeningTierResult : HappeningTierEvent {
  void Describe(Fields& f);

  Flag HappeningIsSuccess;
};

struct HappeningTier1Finished : HappeningTierResult {};

struct HappeningTier2Finished : HappeningTierResult {};

struct Magic : StandardEvent {
  void Describe(Fields& f);

  Text MagicTypeTier1;
  Text MagicTypeTier2;
};

struct ShowAd : StandardEvent {
  void Describe(Fields& f);

  // Value initialisation gives the enumerator with value 0, `Banners`, so a record that isn't
  // filled in says `Banners`. Putting another enumerator first would change that default.
  standard::AdClass AdClass{};
  Guid AdId;
  Text AdInfo;
  bool AdIsGeneratingRev{};
  bool AdIsImpression{};
  Text AdPlacement;
  Text AdReason;
  std::optional<Guid> EconTransactionId;
};

struct TutorialStepEntered : StandardEvent {
  void Describe(Fields& f);

  Text TutorialName;
  // Starts at 0 and is listed in any case; the second tier is a `Number` and may be unset.
  std::int64_t TutorialStepTier1{};
  Text TutorialStepTier1Name;
  Number TutorialStepTier2;
  Text TutorialStepTier2Name;
};

}  // namespace tessary::tracking::standard
