/*
 * Turns the configured opponents into shared records and picks among them. SetupOpponentData
 * resolves each avatar and play time profile once and files the records by locale, and it does so
 * again whenever this setting is updated. GetOpponents is the base of the lookups by index, at
 * random and by id, and its fallback to the backup pair is what lets them pick without checking
 * for an empty list. The random and id lookups also pass their pick through WithForcedProfile,
 * except when the trainer is asked for.
 */
#include "app/shell/opponents/opponent_data_setting.h"

#include <algorithm>

#include "app/shell/language/language_system.h"
#include "app/shell/opponents/avatar_config.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "platform/core/random/random.h"

namespace tessary {
namespace {

constexpr const char* kAllLocalesKey = "AllLocales";

void Append(Opponents& list, const Opponents& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void OpponentSettingData::Opponent::Describe(Fields& f) {
  f("Id", Id)("Name", Name)("AvatarId", AvatarId)("BotPlayTimeProfile", BotPlayTimeProfile);
  f("SpecificLocales", SpecificLocales);
}

void OpponentSettingData::Describe(Fields& f) {
  f("ForceBotPlayTimeProfileUntilLevel", ForceBotPlayTimeProfileUntilLevel);
  f("ForcedBotPlayTimeProfile", ForcedBotPlayTimeProfile)("Opponents", Opponents);
  f("LocalisedOpponents", LocalisedOpponents)("LocalisedTrainerBots", LocalisedTrainerBots);
}

OpponentDataApplicationSetting::OpponentDataApplicationSetting(
    BotPlayTimeProfilesApplicationSetting& profiles, AvatarConfig& avatarConfig,
    vantor::ICommonMethods& commonMethods, CoreMetaProgressionUserStateModel& progression,
    LanguageSystem& languageSystem)
    : ApplicationSetting(commonMethods, "OpponentDataConfig"),
      _profiles(profiles),
      _avatarConfig(avatarConfig),
      _progression(progression),
      _languageSystem(languageSystem) {
  // The base constructor has already filled in the record, so the lists can be built before the
  // first download. The references above must be set by then, because building uses the profiles
  // and the avatars.
  SetupOpponentData();
  OnSettingsUpdated.Subscribe(*this, &OpponentDataApplicationSetting::SetupOpponentData);
}

void OpponentDataApplicationSetting::SetupOpponentData() {
  // The loop below appends, so without this an update would list everyone twice. The other lists
  // are replaced whole.
  _localisedOpponents.clear();
  for (const OpponentPtr& opponent : Build(Settings().LocalisedOpponents)) {
    if (opponent->SpecificLocales.empty()) _localisedOpponents[kAllLocalesKey].push_back(opponent);
    // Each locale's list gets the same pointer, not a copy, so a profile forced on the record
    // shows in all of them.
    for (const std::string& locale : opponent->SpecificLocales)
      _localisedOpponents[locale].push_back(opponent);
  }
  _localisedTrainerBots = Build(Settings().LocalisedTrainerBots);
  _deprecatedOpponents = Build(Settings().Opponents);
  // These come from code and not from the settings, so the list has two entries whatever was
  // downloaded.
  _opponentsBackup = {Build({"BackupBot01", "CoachAndy", 404, "Default"}),
                      Build({"BackupBot02", "CoachDan", 402, "Default"})};
}

OpponentPtr OpponentDataApplicationSetting::Build(const Data::Opponent& opponent) const {
  return std::make_shared<OpponentData>(
      opponent.Id, opponent.Name, _avatarConfig.GetAvatar(opponent.AvatarId),
      _profiles.GetProfile(opponent.BotPlayTimeProfile), opponent.SpecificLocales);
}

Opponents OpponentDataApplicationSetting::Build(
    const std::vector<Data::Opponent>& opponents) const {
  Opponents built;
  for (const Data::Opponent& opponent : opponents) built.push_back(Build(opponent));
  return built;
}

Opponents OpponentDataApplicationSetting::GetOpponents(bool ignoreLocale) const {
  Opponents opponents;
  if (ignoreLocale) {
    for (const auto& [locale, list] : _localisedOpponents) Append(opponents, list);
  } else {
    // The player's own locale comes first. With two opponents there and three for all locales,
    // indices 0 and 1 are the local ones and index 5 wraps around to 0.
    for (const std::string& key : {_languageSystem.GetLocale(), std::string(kAllLocalesKey)}) {
      if (_localisedOpponents.contains(key)) Append(opponents, _localisedOpponents.at(key));
    }
  }
  return opponents.empty() ? _opponentsBackup : opponents;
}

OpponentPtr OpponentDataApplicationSetting::GetOpponentAtIndex(int index, bool ignoreLocale) const {
  const Opponents opponents = GetOpponents(ignoreLocale);
  return opponents[static_cast<std::size_t>(index) % opponents.size()];
}

OpponentPtr OpponentDataApplicationSetting::GetRandomOpponent(
    const Opponents& opponentsToExclude) const {
  const Opponents opponents = GetOpponents();
  Opponents candidates = opponents;
  // Opponents are compared by pointer, not by id, so only records from the current lists can be
  // excluded. Those built before an update match nobody.
  std::erase_if(candidates, [&](const OpponentPtr& opponent) {
    return std::ranges::count(opponentsToExclude, opponent) > 0;
  });
  if (candidates.empty()) candidates = opponents;
  return WithForcedProfile(Random::Shared().Pick(candidates));
}

OpponentPtr OpponentDataApplicationSetting::GetOpponentById(std::string_view id) const {
  if (id == kTrainerBotId) return GetTrainer();

  // An id may come from a game begun in another locale or name a retired opponent, so all the
  // lists are searched, the current one first.
  Opponents known = GetOpponents(true);
  Append(known, _deprecatedOpponents);
  Append(known, _opponentsBackup);
  // Ids are tried across all the lists before any name, so an opponent whose name equals another's
  // id cannot take its place.
  for (const auto member : {&OpponentData::Id, &OpponentData::Name}) {
    const auto found = std::ranges::find(known, id, member);
    if (found != known.end()) return WithForcedProfile(*found);
  }
  return WithForcedProfile(Random::Shared().Pick(_opponentsBackup));
}

OpponentPtr OpponentDataApplicationSetting::GetTrainer() const {
  const std::string locale = _languageSystem.GetLocale();
  for (const OpponentPtr& trainer : _localisedTrainerBots) {
    if (std::ranges::count(trainer->SpecificLocales, locale) > 0) return trainer;
  }
  // No trainer names this locale, so the first one configured serves, even if it is meant for
  // other locales.
  return _localisedTrainerBots.empty() ? _opponentsBackup.front() : _localisedTrainerBots.front();
}

BotPlayTimeProfile OpponentDataApplicationSetting::GetTrainerBotProfile() {
  return {.Name = std::string(kTrainerBotId), .OnlineHours = {{"00:00-23:59", 2, 2}}};
}

// The shared record keeps the profile until the next update of the settings.
OpponentPtr OpponentDataApplicationSetting::WithForcedProfile(OpponentPtr opponent) const {
  const Data& data = Settings();
  // The limit itself is outside: with 10, a player with 9 won games gets the forced profile and
  // one with 10 does not.
  if (_progression.WonLevels() < data.ForceBotPlayTimeProfileUntilLevel &&
      !data.ForcedBotPlayTimeProfile.empty())
    opponent->PlayTimeProfile = _profiles.GetProfile(data.ForcedBotPlayTimeProfile);
  return opponent;
}

}  // namespace tessary
