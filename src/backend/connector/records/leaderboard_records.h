// Leaderboard positions and rankings. Times are epoch milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

struct LeaderboardUser {
  std::int64_t UserId = 0;
  std::string Username;
  std::string UsernameDigitTag;
  std::string UsernameForTag;
  int AvatarId = 0;
  std::string AvatarUrl;
  std::string PublicClientReadWriteState;
  std::string PublicClientReadState;
  void Describe(Fields& f);
};

struct LeaderboardEntryResponse {
  std::string OwnerType;
  std::string OwnerId;
  int Value = 0;
  std::int64_t Rank = 0;
  std::int64_t Timestamp = 0;
  std::vector<KeyValue> Metadata;
  std::optional<LeaderboardUser> OwnerAsUser;
  void Describe(Fields& f);
};

struct LeaderboardInfo {
  std::string Name;
  std::string FullLeaderboardId;
  std::int64_t StartTimeUtc = 0;
  std::int64_t EndTimeUtc = 0;
  std::string Retention;
  std::int64_t Size = 0;
  void Describe(Fields& f);
};

struct LeaderboardPositionResponse {
  std::optional<LeaderboardEntryResponse> Entry;
  std::vector<LeaderboardEntryResponse> AboveEntries;
  std::vector<LeaderboardEntryResponse> BelowEntries;
  std::vector<LeaderboardEntryResponse> TopList;
  void Describe(Fields& f);
};

struct GetLeaderboardPositionResponse : Response {
  bool Online = false;
  bool Enabled = false;
  std::optional<orbell::LeaderboardInfo> LeaderboardInfo;
  std::optional<LeaderboardPositionResponse> Positions;
  void Describe(Fields& f);
};

namespace LeaderboardRequests {

struct RequestGetLeaderboardPosition : Request<GetLeaderboardPositionResponse> {
  static constexpr APIAttribute kApi{.Uri = "leaderboard/position"};
  std::string FullLeaderboardId;
  std::string OwnerType;
  std::string OwnerId;
  void Describe(Fields& f);
};

}  // namespace LeaderboardRequests

struct RankingTemplateName {
  std::string Identifier;
};

struct Ranking {
  int ApplicationId = 0;
  std::string OwnerId;
  std::string OwnerType;
  std::string RankingNamespace;
  std::string TemplateName;
  double Rating = 0;
  void Describe(Fields& f);
};

struct RankingUpdate {
  int ApplicationId = 0;
  std::string OwnerId;
  std::string OwnerType;
  std::string RankingNamespace;
  std::string TemplateName;
  double RatingBefore = 0;
  double RatingAfter = 0;
  void Describe(Fields& f);
};

struct RankingResponse : Response {
  std::optional<orbell::Ranking> Ranking;
  void Describe(Fields& f);
};

struct RequestGetRanking : Request<RankingResponse> {
  static constexpr APIAttribute kApi{.Uri = "ranking/read"};
  std::string TemplateName;
  std::string RankingNamespace;
  std::string OwnerId;
  std::string OwnerType;
  void Describe(Fields& f);
};

}  // namespace tessary::orbell
