// The competitors of a competition and what they carry: the timestamped score, the user and clan
// participants, a user's public record and the per-competition state the room keeps for a user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "competitions/core/clan_data.h"
#include "platform/core/events/event.h"
#include "platform/core/time/date_time.h"

namespace tessary::competitions {

struct Score {
  std::int64_t Value = 0;
  // Earlier ranks higher among equal scores.
  DateTime Timestamp;

  static Score Default() { return {}; }
  std::string ToString() const;
  bool operator==(const Score&) const = default;
};

struct UserData {
  std::int64_t UserId = 0;
  std::string Username;
  std::string UsernameDigitTag;
  std::string UsernameForTag;
  // 1: the avatar is the picture at AvatarUrl.
  int AvatarId = 0;
  std::string AvatarUrl;
  std::string PublicReadState;
  std::string PublicWriteState;

  bool UrlAvatar() const { return AvatarId == 1; }
  std::string ToString() const;
  bool operator==(const UserData&) const = default;
};

struct UserParticipantState {
  bool IsRegistered = false;
  // The user has completed the competition and had its rewards.
  bool IsCompleted = false;
  std::string CustomData;
  int TotalClaimedRewardLadderSteps = 0;
  std::optional<float> BotsDifficultyFactor;

  static UserParticipantState DefaultState() { return {}; }
  UserParticipantState WithIsRegistered(bool value) const;
  UserParticipantState WithIsCompleted(bool value) const;
  UserParticipantState WithCustomData(std::string value) const;
  UserParticipantState WithTotalClaimedRewardLadderSteps(int value) const;
  UserParticipantState WithBotsDifficultyFactor(std::optional<float> value) const;
  bool operator==(const UserParticipantState&) const = default;
};

class Participant {
 public:
  explicit Participant(Score score) : _score(score) {}
  virtual ~Participant() = default;

  virtual std::string Name() const = 0;
  virtual std::int64_t Id() const = 0;

  const Score& InternalScore() const { return _score; }
  // Stores without telling anyone.
  void SetInternalScore(Score score) { _score = score; }
  std::int64_t GetScore() const { return _score.Value; }
  DateTime ScoreTimestamp() const { return _score.Timestamp; }
  // Raises OnScoreUpdated even when nothing changed.
  void SetScore(Score score);

  Event<> OnScoreUpdated;

 private:
  Score _score;
};

class UserParticipant final : public Participant {
 public:
  UserParticipant(Score score, UserData userData, UserParticipantState state)
      : Participant(score), _userData(std::move(userData)), State(std::move(state)) {}

  std::string Name() const override { return _userData.Username; }
  std::int64_t Id() const override { return _userData.UserId; }
  std::int64_t UserId() const { return _userData.UserId; }
  const std::string& UserName() const { return _userData.Username; }
  const UserData& GetUserData() const { return _userData; }
  const std::string& CustomData() const { return State.CustomData; }
  // Bots have negative ids.
  bool IsBot() const { return Id() < 0; }

 private:
  UserData _userData;

 public:
  UserParticipantState State;
};

class ClanParticipant final : public Participant {
 public:
  ClanParticipant(Score score, ClanData clanData)
      : Participant(score), _clanData(std::move(clanData)) {}

  std::string Name() const override { return _clanData.ClanName; }
  std::int64_t Id() const override { return _clanData.ClanId; }
  std::int64_t ClanId() const { return _clanData.ClanId; }
  const std::string& ClanName() const { return _clanData.ClanName; }
  const ClanData& GetClanData() const { return _clanData; }

 private:
  ClanData _clanData;
};

}  // namespace tessary::competitions
