#include "backend/connector/records/leaderboard_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void LeaderboardUser::Describe(Fields& f) {
  Wire{f}("userId", UserId)("username", Username)("usernameDigitTag", UsernameDigitTag);
  Wire{f}("usernameForTag", UsernameForTag)("avatarId", AvatarId)("avatarUrl", AvatarUrl);
  Wire{f}("publicClientReadWriteState", PublicClientReadWriteState);
  Wire{f}("publicClientReadState", PublicClientReadState);
}

void LeaderboardEntryResponse::Describe(Fields& f) {
  Wire{f}("ownerType", OwnerType)("ownerId", OwnerId)("value", Value)("rank", Rank);
  Wire{f}("timestamp", Timestamp)("metadata", Metadata, kSingleOrArray);
  Wire{f}("ownerAsUser", OwnerAsUser);
}

void LeaderboardInfo::Describe(Fields& f) {
  Wire{f}("name", Name)("fullLeaderboardId", FullLeaderboardId)("startTimeUtc", StartTimeUtc);
  Wire{f}("endTimeUtc", EndTimeUtc)("retention", Retention)("size", Size);
}

void LeaderboardPositionResponse::Describe(Fields& f) {
  Wire{f}("entry", Entry)("aboveEntries", AboveEntries, kSingleOrArray);
  Wire{f}("belowEntries", BelowEntries, kSingleOrArray)("topList", TopList, kSingleOrArray);
}

void GetLeaderboardPositionResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("online", Online)("enabled", Enabled)("leaderboardInfo", LeaderboardInfo);
  Wire{f}("positions", Positions);
}

void LeaderboardRequests::RequestGetLeaderboardPosition::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("fullLeaderboardId", FullLeaderboardId)("ownerType", OwnerType)("ownerId", OwnerId);
}

void Ranking::Describe(Fields& f) {
  Wire{f}("applicationId", ApplicationId)("ownerId", OwnerId)("ownerType", OwnerType);
  Wire{f}("namespace", RankingNamespace)("templateName", TemplateName)("rating", Rating);
}

void RankingUpdate::Describe(Fields& f) {
  Wire{f}("applicationId", ApplicationId)("ownerId", OwnerId)("ownerType", OwnerType);
  Wire{f}("namespace", RankingNamespace)("templateName", TemplateName);
  Wire{f}("ratingBefore", RatingBefore)("ratingAfter", RatingAfter);
}

void RankingResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("Ranking", Ranking);
}

void RequestGetRanking::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("templateName", TemplateName)("namespace", RankingNamespace)("ownerId", OwnerId);
  Wire{f}("ownerType", OwnerType);
}

}  // namespace tessary::orbell
