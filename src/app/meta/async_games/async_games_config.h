// The remote setting "AsyncGamesConfig": the list of games, its invitations and its notifications.
#pragma once

#include <string>
#include <vector>

#include "app/shell/settings/application_setting.h"

namespace tessary {

// What the mascot of the in-game list says while the player waits.
struct CharacterAnimationData {
  struct FrequencyByWonLevels {
    int ShowFromWonLevels = 0;
    int Frequency = 0;

    void Describe(Fields& f);
  };

  bool Enabled = false;
  int ShowAnimationUntilWonLevels = 0;
  int ShowUntilPlayableGamesCount = 2;
  std::vector<FrequencyByWonLevels> ShowBasedOnFrequency;
  std::vector<std::string> Messages;
  std::vector<std::string> MessageKeys;

  void Describe(Fields& f);
};

struct AsyncGamesData {
  // From Min up to but not including Max.
  struct MinuteRange {
    int Min = 0;
    int Max = 0;

    void Describe(Fields& f) { f("x", Min)("y", Max); }
  };

  bool Enabled = false;
  int SearchSecondsMin = 2;
  int SearchSecondsMax = 6;
  int MaxBotsOnLunch = 5;
  // Negative for always.
  int TimesToAddChallengeWhenBotGoesOffline = -1;
  CharacterAnimationData CharacterAnimationOfflineData;
  CharacterAnimationData CharacterAnimationThinkingData;

  // Plain texts, and the terms that are preferred to them.
  std::vector<std::string> ChallengedNotifications;
  std::vector<std::string> ChallengedNotificationKeys;
  std::vector<std::string> RematchNotifications;
  std::vector<std::string> RematchNotificationKeys;
  std::vector<std::string> YourTurnNotifications;
  std::vector<std::string> YourTurnNotificationKeys;

  // How long the nth scheduled invitation comes after the one before.
  std::vector<MinuteRange> ChallengeIntervals;
  std::vector<MinuteRange> RematchIntervals;
  int MaxPlayableGamesForInviteScheduling = 2;
  bool ShouldExpireChallenges = false;
  int ChallengeExpiryMinutes = 1440;
  bool ShouldExpireGames = false;
  double GameExpiryMinutes = 4320;

  int ShowBotAsOnlineIfWillPlayWithinSeconds = 20;
  int ForcedTrainerBotGames = 1;
  int NewGameCellMaxNumActionableGames = 5;
  bool ShowResignButtonForActiveGames = false;
  bool ShowAsyncGamesInMetaScrollView = false;
  int DisplayedAsyncGamesPerHeaderMobile = 6;
  int DisplayedAsyncGamesPerHeaderTablet = 8;

  void Describe(Fields& f);
};

class AsyncGamesConfig final : public ApplicationSetting<AsyncGamesData> {
 public:
  explicit AsyncGamesConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "AsyncGamesConfig") {}
};

}  // namespace tessary
