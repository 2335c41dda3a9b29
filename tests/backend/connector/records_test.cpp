/*
 * Checks how the connector's records turn JSON into typed values and back, and which arguments
 * they refuse. Each test builds its input from literals and needs no server or store. Expected
 * counts and random numbers are written out, so a changed endpoint, limit or generator shows up
 * here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "backend/connector/envelope/orbell.h"
#include "backend/connector/records/endpoint_catalogue.h"
#include "backend/connector/records/privacy_records.h"
#include "backend/connector/records/user_records.h"
#include "backend/connector/support/orbell_random.h"

namespace tessary::orbell {
namespace {

TEST(Records, TheCatalogueHasEveryEndpointInItsQueue) {
  // The queue counts add up to 108 but the distinct paths to 107, so exactly one path is shared by
  // two endpoints. A new endpoint changes its queue's count and, if its path is new, the total as
  // well.
  std::map<std::string_view, int> queues;
  std::set<std::string_view> paths;
  for (const APIAttribute& api : AllEndpoints()) {
    ++queues[api.QueueId];
    paths.insert(api.Uri);
    EXPECT_TRUE(api.RequiresLogin || (api.QueueId == "default" && !api.Persisted)) << api.Uri;
  }
  const decltype(queues) expected{
      {"default", 50},  {"commerce", 14},  {"multiplayer", 9}, {"friends", 8},   {"clan", 7},
      {"inventory", 7}, {"chatthread", 5}, {"userstate", 4},   {"questions", 3}, {"payments", 1}};
  EXPECT_EQ(queues, expected);
  EXPECT_EQ(paths.size(), 107);
  EXPECT_FALSE(FindEndpoint("user/login")->RequiresLogin);
}

TEST(Records, UnsetMembersTravelAsNullAndLoneValuesAsLists) {
  // The line break inside the name is dropped for usernameStripped, and the lone 5 is read as a
  // one-element list.
  const auto user = FromJsonText<SessionUser>(R"({"username":"A\r\nda","blockedUsers":5})");
  const JsonObject json = ToJson(user).as_object();
  const std::pair<const char*, const char*> expected[] = {{"usernameStripped", "\"Ada\""},
                                                          {"blockedUsers", "[5]"},
                                                          {"inventory", "[]"},
                                                          {"session", "null"},
                                                          {"status", "null"},
                                                          {"abTests", "null"}};
  for (const auto& [member, text] : expected) EXPECT_EQ(WriteJson(json.at(member)), text) << member;
  EXPECT_EQ(user.GetTag(), "#0000");
  EXPECT_EQ(FromJsonText<User>(R"({"userNameDigitTag":""})").GetTag(), "#");
}

TEST(Records, TheLastTrackedValueWinsAndAFailingGetterGivesNull) {
  RequestLogin request;
  // Tracking a again removes the earlier 1 and appends 3, which is why b comes first in the
  // result. The empty optional leaves a key without a value.
  request.TrackVars(TrackVars::Create().Add("a", 1).Add("b", std::optional<int>()))
      .TrackVar("a", "3");
  request.AddGlobalTrackVar({"c", []() -> int { throw std::runtime_error("no value"); }});
  EXPECT_EQ(request.Tracks, (std::vector<KeyValue>{{"b"}, {"a", "3"}, {"c"}}));
  EXPECT_THROW(TrackVars::Create().Add("a", 1).Add("a", 2), std::invalid_argument);
}

TEST(Records, UserStateRequestsCheckTheirArguments) {
  // A slash and a length of 26 are refused, while a-_9 passes below. A batch may hold 8 elements,
  // but not 0 or 9.
  for (const std::string& bad : {std::string(), std::string(26, 'a'), std::string("a/b")}) {
    EXPECT_THROW(UserStateRequestElement(1, "type", bad), std::invalid_argument) << bad;
  }
  const auto batchOf = [](std::size_t size) {
    return RequestReadUserStateBatched(
        std::vector(size, UserStateRequestElement(1, "type", "a-_9")));
  };
  EXPECT_THROW(batchOf(0), std::invalid_argument);
  EXPECT_NO_THROW(batchOf(8));
  EXPECT_THROW(batchOf(9), std::invalid_argument);
}

TEST(Records, CatalogueQueries) {
  const auto details = FromJsonText<CommerceDetails>(R"({
    "products": [{"name":"gem","foreignId":"pack"},
                 {"name":"pack","foreignId":"store.pack","bundleConfig":{"bundleEntries":{"productName":"gem"}}}],
    "offers": [{"campaignKey":"spring:2","productNames":"pack","offerEnds":-1},
               {"offerEnds":2000}, {"offerEnds":1000}]})");
  const CommerceProduct* pack = details.GetProduct("store.pack");
  ASSERT_TRUE(pack);
  // The product gem has the foreign id pack and stands first in the list, yet the product named
  // pack is found: a name match goes before a foreign id match.
  EXPECT_EQ(details.GetProduct("pack"), pack);
  EXPECT_EQ(details.GetOfferForProduct(*pack)->CampaignName(), "spring");
  EXPECT_TRUE(details.HasBundleForProduct({.Name = "gem"}));
  EXPECT_FALSE(details.HasBundleForProduct(*pack));
  // Offer ends are in milliseconds: of -1, 2000 and 1000 the largest wins, which is 2 seconds
  // after the epoch.
  EXPECT_EQ(details.GetFurthestOfferEndDate(), DateTime::FromUnixSeconds(2).ToLocalTime());
  EXPECT_EQ(CommerceDetails().GetFurthestOfferEndDate(), std::nullopt);
}

TEST(Records, OnlyADataCopyCanBeProcessed) {
  EXPECT_EQ(DataDumpRequestStatus{.State = "PROCESSED"}.GetState(), DataRequestState::Processed);
  EXPECT_EQ(DataDumpRequestStatus{.State = "ready"}.GetState(), DataRequestState::None);
  EXPECT_EQ(DataRemovalRequestStatus{.State = "PROCESSED"}.GetState(), DataRequestState::None);
}

// Reads Amount from the member balance. It derives from CommerceWallet, so it can be filled in
// where the response expects one.
struct RenamedWallet : CommerceWallet {
  void Describe(Fields& f) { f("balance", Amount); }
};

TEST(Records, AnswerRulesChangeHowRecordsAreRead) {
  const Json json = ParseJson(R"({"wallet":{"balance":5}})");
  AnswerRules rules;
  EXPECT_THROW(FromJson<CommerceWalletsResponse>(json, &rules), DataError);
  // The JSON holds one wallet object where the response has a list, so this rule wraps it; the
  // type transition then makes balance count as the amount.
  rules.AutoSingleOrArrayConverter = true;
  rules.AddTypeTransition<CommerceWallet, RenamedWallet>();
  EXPECT_EQ(FromJson<CommerceWalletsResponse>(json, &rules).Wallet.at(0).Amount, 5);
}

TEST(OrbellRandom, GivesTheSameSequenceEverywhere) {
  // Just bit 32 of the seed is set, so cutting the seed to 32 bits would leave 0.
  OrbellRandom random(std::int64_t{1} << 32);
  EXPECT_EQ(random.Next(), 1013904223);
  EXPECT_THROW(random.NextInt(0), std::out_of_range);
  std::vector list{0, 1, 2, 3};
  random.Shuffle(list);
  EXPECT_THAT(list, testing::ElementsAre(3, 0, 1, 2));
  // This value also fixes how many numbers the refused call and the shuffle draw; one draw more or
  // less would shift it.
  EXPECT_EQ(random.Next(), 1649599747);
}

}  // namespace
}  // namespace tessary::orbell
