// Seeds the players of content/players.json once, with their names, avatars and statistics, and
// plays their part in friendships and chat.
#include "server/areas/population.h"

#include <fmt/format.h>

#include "platform/core/time/clock.h"
#include "server/areas/areas.h"
#include "server/core/api.h"

namespace tessary::server {
namespace {

constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS seeded_players(
    user_id BIGINT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE, befriends BIGINT,
    accepts BIGINT, reply TEXT);
)";

// The statistics that a seeded player starts with, as the game records them.
constexpr std::string_view kStatistics[] = {"wins", "losses", "level", "highestGameScore"};
// The game reads and writes each statistic under its name and this suffix.
constexpr std::string_view kStatisticSuffix = "default";
constexpr std::size_t kMostSeeded = 200;

struct SeededPlayer {
  std::string Name;
  int Avatar = 0;
  std::int64_t Wins = 1, Losses = 0, Level = 1, HighestGameScore = 0;
  bool Befriends = false;
  bool Accepts = false;
  std::string Replies;

  std::int64_t Statistic(std::string_view name) const {
    if (name == "wins") return Wins;
    if (name == "losses") return Losses;
    if (name == "level") return Level;
    return HighestGameScore;
  }
  void Describe(Fields& f) {
    f("name", Name)("avatar", Avatar)("wins", Wins)("losses", Losses)("level", Level);
    f("highestGameScore", HighestGameScore)("befriends", Befriends)("accepts", Accepts);
    f("replies", Replies);
  }
};

struct Population {
  std::vector<SeededPlayer> Players;
  void Describe(Fields& f) { f("players", Players); }
};

void Seed(Database& db, const SeededPlayer& player, int index, std::int64_t now) {
  // The name is the account's too, so a second start finds it and adds nobody.
  if (db.Exists("SELECT 1 FROM accounts WHERE username = ?", {player.Name})) return;
  const std::int64_t userId =
      db.QueryValue(
            "INSERT INTO accounts(username, tag_name, tag_digits, avatar, avatar2, avatar_url, "
            "accepted_terms, created_at) VALUES(?, ?, ?, ?, ?, '', 1, ?) RETURNING id",
            {player.Name, player.Name, fmt::format("{:04}", 1000 + index), player.Avatar,
             player.Avatar, now})
          ->Int();
  db.Execute("INSERT INTO seeded_players VALUES(?, ?, ?, ?)",
             {userId, player.Befriends, player.Accepts, player.Replies});
  for (const std::string_view name : kStatistics) {
    for (const bool isLocal : {false, true}) {
      db.Execute(
          "INSERT INTO statistics VALUES(?, '', ?, 'all_time', ?, 0, ?, 1, ?, '[]') ON CONFLICT "
          "DO NOTHING",
          {userId, fmt::format("{}:{}", name, kStatisticSuffix), isLocal, player.Statistic(name),
           now});
    }
  }
}

// The players who ask every newcomer to be friends.
void Befriend(Call& call, std::int64_t newcomer) {
  for (const Row& row : call.Db.Query("SELECT user_id FROM seeded_players WHERE befriends = 1")) {
    call.Db.Execute("INSERT INTO invitations VALUES(?, ?) ON CONFLICT DO NOTHING",
                    {row[0].Int(), newcomer});
  }
}

}  // namespace

bool AcceptsFriendRequests(Database& db, std::int64_t userId) {
  return db.Exists("SELECT 1 FROM seeded_players WHERE user_id = ? AND accepts = 1", {userId});
}

std::optional<std::string> ChatReplyOf(Database& db, std::int64_t userId) {
  const auto reply =
      db.QueryValue("SELECT reply FROM seeded_players WHERE user_id = ? AND reply <> ''", {userId});
  return reply ? std::optional(reply->Text()) : std::nullopt;
}

void AddPopulation(Api& api) {
  api.Db().RunScript(kSchema);
  api.OnAccountCreated.push_back(Befriend);
  const Json& document = api.Content().Document("players.json");
  if (document.is_null()) return;
  const auto population = FromJson<Population>(document);
  const std::int64_t now = Clock::UtcNow().ToUnixMilliseconds();
  for (std::size_t i = 0; i < population.Players.size() && i < kMostSeeded; ++i)
    Seed(api.Db(), population.Players[i], static_cast<int>(i), now);
}

}  // namespace tessary::server
