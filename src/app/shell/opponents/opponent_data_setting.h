// The bots that the player can meet, sorted by the languages they play in. Two built-in ones stand
// in whenever the remote list offers nobody, so no answer is ever null or empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/game/opponent_data.h"
#include "app/shell/opponents/bot_play_time_profile.h"
#include "platform/core/data/ordered_map.h"

namespace tessary {

class AvatarConfig;
class CoreMetaProgressionUserStateModel;
class LanguageSystem;

inline constexpr std::string_view kTrainerBotId = "TrainerBot";

using OpponentPtr = std::shared_ptr<OpponentData>;
using Opponents = std::vector<OpponentPtr>;

struct OpponentSettingData {
  struct Opponent {
    std::string Id;
    std::string Name;
    int AvatarId = 0;
    std::string BotPlayTimeProfile = "OnlineOlivia";
    // Empty for every locale.
    std::vector<std::string> SpecificLocales;

    void Describe(Fields& f);
  };

  // Below this many won games, every opponent plays by the forced profile.
  int ForceBotPlayTimeProfileUntilLevel = 0;
  std::string ForcedBotPlayTimeProfile{kTrainerBotId};
  // Retired: only there for the ids in old games.
  std::vector<Opponent> Opponents;
  std::vector<Opponent> LocalisedOpponents;
  std::vector<Opponent> LocalisedTrainerBots;

  void Describe(Fields& f);
};

class OpponentDataApplicationSetting final : public ApplicationSetting<OpponentSettingData> {
 public:
  OpponentDataApplicationSetting(BotPlayTimeProfilesApplicationSetting& profiles,
                                 AvatarConfig& avatarConfig, vantor::ICommonMethods& commonMethods,
                                 CoreMetaProgressionUserStateModel& progression,
                                 LanguageSystem& languageSystem);

  // Ignoring the locale, an opponent of several locales is listed once for each.
  Opponents GetOpponents(bool ignoreLocale = false) const;
  // The index wraps around.
  OpponentPtr GetOpponentAtIndex(int index, bool ignoreLocale = false) const;
  // One of the excluded only if there is no other.
  OpponentPtr GetRandomOpponent(const Opponents& opponentsToExclude = {}) const;
  // By id, else by name, else a stand-in.
  OpponentPtr GetOpponentById(std::string_view id) const;
  static BotPlayTimeProfile GetTrainerBotProfile();

 private:
  void SetupOpponentData();
  OpponentPtr Build(const Data::Opponent& opponent) const;
  Opponents Build(const std::vector<Data::Opponent>& opponents) const;
  OpponentPtr GetTrainer() const;
  OpponentPtr WithForcedProfile(OpponentPtr opponent) const;

  BotPlayTimeProfilesApplicationSetting& _profiles;
  AvatarConfig& _avatarConfig;
  CoreMetaProgressionUserStateModel& _progression;
  LanguageSystem& _languageSystem;

  OrderedMap<std::string, Opponents> _localisedOpponents;
  Opponents _localisedTrainerBots;
  Opponents _deprecatedOpponents;
  Opponents _opponentsBackup;
};

}  // namespace tessary
