// What the sender of each analytics event supplies. Fill a record with designated initialisers; an
// empty text, optional or array leaves its variable out of the event.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessary::tracking {

// Every event may carry these parallel arrays.
struct ActiveHappenings {
  // Position ties the arrays together: `Name[1]`, `Type[1]` and `StartTs[1]` belong to the same
  // happening. Each array becomes a variable of its own, so fill them in step; one left empty is
  // omitted while the others are still sent.
  std::vector<std::string> EndTs;
  std::vector<bool> IsParticipant;
  std::vector<int> LeaderboardPosition;
  std::vector<std::string> Name;
  std::vector<int> Progression;
  std::vector<std::string> StartTs;
  std::vector<std::string> Type;
};

// Designated initialisers must follow the order of declaration, so moving a field in this or
// another record can stop its senders compiling.
struct AppLaunchEvent {
  std::string AppLaunchSourceId;
  std::string AppLaunchSourceType;
  std::string AppLaunchStage;
  ActiveHappenings Happenings;
};

struct CoreLevelCompleteEvent {
  std::string CoreLevelCompleteInfo;
  ActiveHappenings Happenings;
};

// Only the first field is passed as required. The optional flags have three states: false is
// reported as an answer, while an unset flag is omitted.
struct DeepLinkEvent {
  std::string DeepLinkTypeTier1;
  std::string DeepLinkFailReason;
  std::string DeepLinkId;
  std::optional<bool> DeepLinkIsFriend;
  std::optional<bool> DeepLinkIsNewInstall;
  std::optional<bool> DeepLinkIsSuccessful;
  std::string DeepLinkSenderId;
  std::string DeepLinkTypeTier2;
  ActiveHappenings Happenings;
};

struct EconomyEngagementEvent {
  std::string EconReason;
  std::string EconReceivedAmounts;
  std::string EconReceivedUnits;
  // A plain number has no empty state, so a sender that doesn't set it passes 0 on.
  float EconSpentAmount = 0;
  std::string EconSpentUnit;
  std::string EconTransactionId;
  std::string EconFailReason;
  ActiveHappenings Happenings;
};

struct EconomyPrecursorEvent {
  std::string EconReason;
  std::string EconTypeOfEngagement;
  ActiveHappenings Happenings;
};

// Of these arguments only `OpponentProfile` is passed as required. Boosters are single texts here,
// unlike the arrays of `GameRoundFinishedEvent`.
struct GameStartedEvent {
  std::string OpponentProfile;
  std::string GameBoardId;
  std::string GameBoardType;
  std::string GameBoostersActive;
  std::string GameBoostersDeactivated;
  std::string GameOpponentBoostersActive;
  std::string GameOpponentBoostersDeactivated;
  std::string GameSpecialList;
  std::string GameSpecialListAmounts;
  ActiveHappenings Happenings;
};

struct GameContinuedEvent {
  std::string OpponentProfile;
  std::string GameBoardId;
  std::string GameBoardType;
  std::string GameBoostersActive;
  std::string GameSpecialList;
  std::string GameSpecialListAmounts;
  ActiveHappenings Happenings;
};

struct GameRoundFinishedEvent {
  int RoundOpponentItemsSuccessful = 0;
  std::string OpponentProfile;
  // Each list of boosters is followed by its list of amounts. They are sent as separate variables
  // and the record doesn't tie their lengths, so the sender must fill both together.
  std::vector<std::string> RoundBoostersAvailable;
  std::vector<int> RoundBoostersAvailableAmount;
  std::vector<std::string> RoundBoostersActivated;
  std::vector<int> RoundBoostersActivatedAmount;
  std::vector<std::string> RoundBoostersAttempted;
  std::vector<int> RoundBoostersAttemptedAmount;
  std::vector<std::string> RoundOpponentBoostersAvailable;
  std::vector<int> RoundOpponentBoostersAvailableAmount;
  std::vector<std::string> RoundOpponentBoostersActivated;
  std::vector<int> RoundOpponentBoostersActivatedAmount;
  std::string GameBoardId;
  std::string GameBoardType;
  std::string GameBoostersActive;
  std::string GameSpecialList;
  std::string GameSpecialListAmounts;
  // An optional holding 0 is a value, whereas an unset one is omitted, so leave a figure unset
  // rather than sending 0 for it.
  std::optional<int> RoundItemsAttempted;
  std::optional<int> RoundItemsAvailable;
  std::optional<int> RoundItemsSuccessful;
  std::optional<int> RoundNumber;
  // Text here, although the player's own `RoundRunningScore` is a number.
  std::string RoundOpponentRunningScore;
  std::optional<int> RoundOpponentScore;
  std::optional<int> RoundPlayerSequence;
  std::optional<int> RoundRunningScore;
  std::optional<int> RoundScore;
  std::optional<int> RoundSlotsAvailable;
  std::optional<int> RoundStreak;
  ActiveHappenings Happenings;
};

struct GameFinishedEvent {
  // Has a value even when the sender doesn't set it, in which case false is reported.
  bool GameIsVictory = false;
  std::string OpponentProfile;
  std::string GameBoardId;
  std::string GameBoardType;
  std::string GameBoostersActive;
  std::optional<int> GameFinalScore;
  std::string GameFinishedReason;
  std::optional<int> GameOpponentFinalScore;
  std::string GameSpecialList;
  std::string GameSpecialListAmounts;
  std::optional<int> GameWinLoseMargin;
  ActiveHappenings Happenings;
};

struct GuiInteractionEvent {
  std::string GuiAdjustId;
  std::string GuiElement;
  std::string GuiScreen;
  std::string GuiValue;
  ActiveHappenings Happenings;
};

struct MagicEvent {
  std::string MagicTypeTier1;
  std::string MagicTypeTier2;
  ActiveHappenings Happenings;
};

struct ShowAdEvent {
  std::string AdClass;
  std::string AdId;
  bool AdIsGeneratingRev = false;
  bool AdIsImpression = false;
  std::string AdPlacement;
  std::string AdReason;
  std::string AdInfo;
  // May be left empty here, whereas `Trackeconomy_engagement` passes its transaction id as
  // required.
  std::string EconTransactionId;
  ActiveHappenings Happenings;
};

struct SocialEvent {
  std::string SocialTypeTier1;
  std::string SocialInteractionId;
  std::optional<bool> SocialIsSuccessful;
  std::string SocialTypeTier2;
  ActiveHappenings Happenings;
};

struct TutorialStepEnteredEvent {
  std::string TutorialName;
  // The first tier is a plain number starting at 0, while the second is optional, so a step
  // without a second tier omits it instead of sending 0.
  int TutorialStepTier1 = 0;
  std::string TutorialStepTier1Name;
  std::optional<int> TutorialStepTier2;
  std::string TutorialStepTier2Name;
  ActiveHappenings Happenings;
};

struct UserFeedbackEvent {
  // An entry may itself be null and still keep its place in the array.
  std::vector<std::optional<std::string>> UserFeedbackElements;
  std::string UserFeedbackTypeTier1;
  std::vector<std::optional<std::string>> UserFeedbackValues;
  std::vector<std::optional<std::string>> UserFeedbackDetails;
  std::string UserFeedbackId;
  std::string UserFeedbackTypeTier2;
  ActiveHappenings Happenings;
};

}  // namespace tessary::tracking
