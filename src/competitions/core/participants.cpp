/*
 * Implements the printing, copy-with-change and score-setting parts of the participant types. The
 * With methods of UserParticipantState leave the original untouched and return a changed copy, so
 * calls can be chained to alter several fields. SetScore is the path that tells listeners about a
 * new score.
 */
#include "competitions/core/participants.h"

#include <fmt/format.h>

namespace tessary::competitions {

std::string Score::ToString() const {
  // Doubled braces print as one literal brace, so a Value of 5 comes out as "{5, " followed by the
  // timestamp and "}".
  return fmt::format("{{{}, {}}}", Value, Timestamp.ToString());
}

std::string UserData::ToString() const {
  return fmt::format(
      "UserData {{ UserId = {}, Username = {}, UsernameDigitTag = {}, UsernameForTag = {}, "
      "AvatarId = {}, UrlAvatar = {}, AvatarUrl = {}, PublicReadState = {}, PublicWriteState = {} "
      "}}",
      UserId, Username, UsernameDigitTag, UsernameForTag, AvatarId, UrlAvatar(), AvatarUrl,
      PublicReadState, PublicWriteState);
}

UserParticipantState UserParticipantState::WithIsRegistered(bool value) const {
  UserParticipantState copy = *this;
  copy.IsRegistered = value;
  return copy;
}
UserParticipantState UserParticipantState::WithIsCompleted(bool value) const {
  UserParticipantState copy = *this;
  copy.IsCompleted = value;
  return copy;
}
UserParticipantState UserParticipantState::WithCustomData(std::string value) const {
  UserParticipantState copy = *this;
  copy.CustomData = std::move(value);
  return copy;
}
UserParticipantState UserParticipantState::WithTotalClaimedRewardLadderSteps(int value) const {
  UserParticipantState copy = *this;
  copy.TotalClaimedRewardLadderSteps = value;
  return copy;
}
UserParticipantState UserParticipantState::WithBotsDifficultyFactor(
    std::optional<float> value) const {
  UserParticipantState copy = *this;
  // An empty optional is a real value here: passing it clears a factor set earlier.
  copy.BotsDifficultyFactor = value;
  return copy;
}

void Participant::SetScore(Score score) {
  // The score is stored before the event goes out, so a handler that calls GetScore sees the new
  // value.
  _score = score;
  OnScoreUpdated.Raise();
}

std::string ClanData::ToString() const {
  return fmt::format(
      "ClanData {{ ClanId = {}, ClanName = {}, ClanPublicDictionary = {}, ClanStaticDictionary = "
      "{} }}",
      ClanId, ClanName, ClanPublicDictionary, ClanStaticDictionary);
}

std::string PlayerClanData::ToString() const {
  return fmt::format(
      "PlayerClanData {{ ClanId = {}, ClanName = {}, ClanPublicDictionary = {}, "
      "ClanStaticDictionary = {}, PlayerJoinTime = {} }}",
      Clan.ClanId, Clan.ClanName, Clan.ClanPublicDictionary, Clan.ClanStaticDictionary,
      PlayerJoinTime.ToString());
}

}  // namespace tessary::competitions
