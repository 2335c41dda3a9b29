// The server under many players at once, over loopback, as the game speaks to it: fifty players
// each register and send a hundred mixed requests (on SQLite, then on PostgreSQL through one
// server and through two); eight players ask for the settings as fast as they can; and one player's
// answers are timed alone and while four others send wrong passwords. Run with
// --benchmark_filter=Server; the counters are the figures, and on SQLite those of each kind of
// request of the mix too, which show where the slowest answers come from.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <chrono>
#include <future>
#include <thread>

#include "backend/connector/records/chat_records.h"
#include "backend/connector/records/commerce_records.h"
#include "backend/connector/records/friends_records.h"
#include "backend/connector/records/happenings_records.h"
#include "backend/connector/records/inventory_records.h"
#include "backend/connector/records/multiplayer_records.h"
#include "backend/connector/records/settings_records.h"
#include "backend/connector/records/share_records.h"
#include "backend/connector/records/statistics_records.h"
#include "backend/connector/records/user_state_records.h"
#include "platform/core/support/temp_directory.h"
#include "server/local_server.h"
#include "server/support/postgres_instance.h"
#include "server/support/protocol_client.h"

namespace tessary::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 50;
constexpr int kRequestsEach = 100;

// The kinds of request of the mix, by their number modulo 20, as the figures name them.
constexpr std::array<std::string_view, 20> kKinds = {
    "balances", "deposit", "write_state", "read_state", "statistics",  "add_item",  "friends",
    "settings", "chat",    "inventory",   "happenings", "competition", "add_score", "event_join",
    "refresh",  "offers",  "share_link",  "invite",     "arcade",      "users"};

double PercentileOf(std::vector<double>& milliseconds, double share) {
  if (milliseconds.empty()) return 0;
  std::ranges::sort(milliseconds);
  return milliseconds[static_cast<std::size_t>(share * double(milliseconds.size() - 1))];
}

struct Load {
  double Seconds = 0;
  std::vector<double> Milliseconds;  // Of each answer.
  // The same, by the kind of request, where the mix is timed.
  std::array<std::vector<double>, kKinds.size()> ByKind;
  int Errors = 0;

  double PerSecond() const { return static_cast<double>(Milliseconds.size()) / Seconds; }
  double Percentile(double share) { return PercentileOf(Milliseconds, share); }

  void Add(const Load& part) {
    Milliseconds.insert(Milliseconds.end(), part.Milliseconds.begin(), part.Milliseconds.end());
    for (std::size_t kind = 0; kind < kKinds.size(); ++kind)
      ByKind[kind].insert(ByKind[kind].end(), part.ByKind[kind].begin(), part.ByKind[kind].end());
    Errors += part.Errors;
  }
};

// What a player of the mix knows between its requests: a friend to invite, the competition that
// the happenings list names, and the room that the player takes part in.
struct Player {
  ProtocolClient& Client;
  std::int64_t Friend = 0;
  std::string Competition;
  std::string Room;
};

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The error of an answer; a matchmaker's success says "done" where the others say "OK".
std::string Failure(const Json& answer) {
  return TryGetMember<std::string>(answer, "status") == "done" ? "" : ErrorOf(answer);
}

// One of the hundred requests, by its number: the economy, the user state, the statistics and
// the inventory, then what the events, offers, competitions, friends and the arcade send.
Json Mixed(Player& me, int number) {
  using namespace orbell;
  ProtocolClient& player = me.Client;
  switch (number % 20) {
    case 0: {
      RequestGetMultipleBalances request;
      request.Currencies = {1, 10};
      return player.Send(request);
    }
    case 1: {
      RequestPurchase2 deposit;
      deposit.Product.Name = "deposit_coin";
      deposit.NumberOfProducts = 1 + number % 3;
      deposit.Currencies = {1};
      return player.Send(deposit);
    }
    case 2: {
      RequestWriteUserState2 write;
      write.UserStateType = "private_client_read_write_type";
      write.UserStateNamespace = fmt::format("n{}", number % 4);
      write.UserStateData = fmt::format(R"({{"level":{},"board":"{}"}})", number,
                                        std::string(400, 'a' + number % 26));
      return player.Send(write);
    }
    case 3: {
      RequestReadUserState2 read;
      read.UserStateType = "private_client_read_write_type";
      read.UserStateNamespace = fmt::format("n{}", number % 4);
      return player.Send(read);
    }
    case 4: {
      RequestUpdateStatistics update;
      update.StatisticUpdates = {{.Name = "tilesPlayed", .Value = 3}};
      return player.Send(update);
    }
    case 5: {
      InventoryRequests::RequestAddItem add;
      add.TemplateName = "lucky_clover";
      add.Quantity = 1;
      add.InventoryIdentifier = {"user", std::to_string(player.UserId), "default"};
      return player.Send(add);
    }
    case 6:
      return player.Send(RequestListFriends());
    case 7:
      return player.Send(RequestSettings());
    case 8: {
      ChatRequests::RequestStartNewChatThread chat;
      chat.Message = fmt::format("Move {}", number);
      chat.TryFindExistingThread = true;
      return player.Send(chat);
    }
    case 9: {
      InventoryRequests::RequestGetInventory inventory;
      inventory.InventoryIdentifier = {"user", std::to_string(player.UserId), "default"};
      return player.Send(inventory);
    }
    case 10: {
      // The week's happenings, as the events and competitions read them on every start.
      HappeningsRequests::ListHappeningsRequest list;
      list.SearchStartEpochSecondsClientTimeZone = NowSeconds();
      list.ClientTimeZoneId = "UTC";
      list.SearchDurationSeconds = 7 * 24 * 3600;
      Json answer = player.Send(list);
      if (ErrorOf(answer).empty() && me.Competition.empty()) {
        // One that runs now, as a player would open; else the first, whose room is closed.
        for (const auto& instance : FromJson<HappeningsResponses>(answer).Instances) {
          if (!instance.Type.starts_with("Competitions.")) continue;
          if (me.Competition.empty()) me.Competition = instance.Id;
          if (instance.MsUntilStart <= 0 && instance.MsUntilStart + instance.MsDuration > 0) {
            me.Competition = instance.Id;
            break;
          }
        }
      }
      return answer;
    }
    case 11: {
      // The competition's room, joined again as the game does when it comes back to it.
      RequestStartMatchmaking join;
      join.ParticipantId = player.UserId;
      join.MatchmakerTemplateName = "happenings_matchmaker_template";
      join.MatchmakerParameters = MatchmakerParameters{
          .ClientParameters = {{"happeningsInstanceId", me.Competition}, {"locale", "en"}}};
      Json answer = player.Send(join);
      if (Failure(answer).empty()) me.Room = FromJson<MatchmakingResponse>(answer).RoomId;
      return answer;
    }
    case 12: {
      RequestMultiplayerInvokeEngineCommands score;
      score.ParticipantId = player.UserId;
      score.RoomId = me.Room;
      score.Commands = {{.GenericPayload = fmt::format(R"({{"score":{}}})", 1 + number % 7),
                         .Command = "add_score"}};
      return player.Send(score);
    }
    case 13: {
      // A live event's shared room, and the player's part in it.
      RequestStartMatchmaking join;
      join.ParticipantId = player.UserId;
      join.MatchmakerTemplateName = "event_matchmaker_template";
      join.MatchmakerParameters = MatchmakerParameters{
          .ClientParameters = {{"eventId", "weekly"}, {"maxParticipants", "20"}},
          .Commands = {{.Payload = "c2NvcmU=", .Command = "update_participant_state"}}};
      return player.Send(join);
    }
    case 14:
      return player.Send(RequestMultiplayerRefresh());
    case 15:
      // The shop's offers.
      return player.Send(RequestCommerceDetails());
    case 16:
      return player.Send(CreateShareLinkRequest());
    case 17: {
      RequestInviteToFriendship invite;
      invite.FriendUserId = me.Friend;
      return player.Send(invite);
    }
    case 18: {
      // The arcade keeps its slots in the application's user state and shows the friends.
      RequestWriteUserState2 write;
      write.UserStateType = "private_client_read_write_type";
      write.UserStateNamespace = "application";
      write.UserStateData = fmt::format(
          R"({{"SlotModels":[{{"Slot":{},"FriendId":{}}}],"CurrentRewardLadderIndex":{}}})",
          number % 5, me.Friend, number / 20);
      return player.Send(write);
    }
    default: {
      RequestReadUsers users;
      users.UserIds = {std::to_string(me.Friend)};
      return player.Send(users);
    }
  }
}

// Each player registers on the server of its number, and then all send their requests at once.
Load RunPlayers(const std::vector<std::string>& servers, int players, int requests,
                const std::string& prefix) {
  std::barrier ready(players + 1);
  std::vector<std::int64_t> ids(static_cast<std::size_t>(players));
  std::vector<std::future<Load>> runs;
  for (int i = 0; i < players; ++i) {
    runs.push_back(std::async(std::launch::async, [&, i] {
      Load load;
      ProtocolClient player(servers[i % servers.size()], fmt::format("{}-device-{}", prefix, i));
      if (!ErrorOf(player.Register(fmt::format("{}{}", prefix, i), "pass-word")).empty())
        ++load.Errors;
      ids[i] = player.UserId;
      ready.arrive_and_wait();
      // Each invites the next, so that the friends and the arcade have someone to show.
      Player me{.Client = player, .Friend = ids[(i + 1) % players]};
      for (int r = 0; r < requests; ++r) {
        const auto sent = Clock::now();
        const std::string error = Failure(Mixed(me, r));
        const double taken = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        load.Milliseconds.push_back(taken);
        load.ByKind[static_cast<std::size_t>(r) % kKinds.size()].push_back(taken);
        if (!error.empty()) ++load.Errors;
      }
      return load;
    }));
  }
  ready.arrive_and_wait();
  const auto started = Clock::now();
  Load total;
  for (auto& run : runs) total.Add(run.get());
  total.Seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return total;
}

void Report(benchmark::State& state, Load& load) {
  state.counters["requests_per_second"] = load.PerSecond();
  state.counters["p50_ms"] = load.Percentile(0.5);
  state.counters["p99_ms"] = load.Percentile(0.99);
  state.counters["errors"] = load.Errors;
  state.counters["cores"] = std::thread::hardware_concurrency();
}

// The median and the 99th percentile of each kind of the mix, where the tail comes from.
void ReportKinds(benchmark::State& state, Load& load) {
  for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
    state.counters[fmt::format("{}_p50_ms", kKinds[kind])] = PercentileOf(load.ByKind[kind], 0.5);
    state.counters[fmt::format("{}_p99_ms", kKinds[kind])] = PercentileOf(load.ByKind[kind], 0.99);
  }
}

void ServerMixedOnSqlite(benchmark::State& state) {
  for (auto _ : state) {
    const TempDirectory files;
    const LocalServer server({.DataDirectory = files / "data", .FlushEveryCommit = false});
    Load load = RunPlayers({server.Address()}, kPlayers, kRequestsEach, "Sqlite");
    Report(state, load);
    ReportKinds(state, load);
  }
}
BENCHMARK(ServerMixedOnSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void ServerMixedOnPostgresOneAndTwo(benchmark::State& state) {
  for (auto _ : state) {
    const TempDirectory files;
    const std::string database = PostgresInstance::Shared().NewDatabase();
    // Each server gets half the cores, so that two of them have what one has alone twice.
    const int workers = std::max(2, static_cast<int>(std::thread::hardware_concurrency()) / 6);
    const LocalServer a({.DataDirectory = files / "a", .Database = database, .Workers = workers});
    const LocalServer b({.DataDirectory = files / "b", .Database = database, .Workers = workers});
    // In turns, so that the machine's other work and the database's growth weigh on both alike.
    Load one, two;
    for (int round = 0; round < 2; ++round) {
      Load first = RunPlayers({a.Address()}, kPlayers, kRequestsEach, fmt::format("One{}-", round));
      Load second = RunPlayers({a.Address(), b.Address()}, kPlayers, kRequestsEach,
                               fmt::format("Two{}-", round));
      for (auto [total, part] : {std::pair{&one, &first}, std::pair{&two, &second}}) {
        total->Seconds += part->Seconds;
        total->Add(*part);
      }
    }
    state.counters["one_server_per_second"] = one.PerSecond();
    state.counters["two_servers_per_second"] = two.PerSecond();
    state.counters["two_over_one"] = two.PerSecond() / one.PerSecond();
    state.counters["p99_two_ms"] = two.Percentile(0.99);
    state.counters["errors"] = one.Errors + two.Errors;
    state.counters["workers_each"] = workers;
  }
}
BENCHMARK(ServerMixedOnPostgresOneAndTwo)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void ServerSettings(benchmark::State& state) {
  for (auto _ : state) {
    const TempDirectory files;
    const LocalServer server({.DataDirectory = files / "data", .FlushEveryCommit = false});
    std::vector<std::future<Load>> askers;
    for (int i = 0; i < 8; ++i) {
      askers.push_back(std::async(std::launch::async, [&, i] {
        ProtocolClient player(server.Address(), fmt::format("settings-{}", i));
        player.Register(fmt::format("Asker{}", i), "pass-word");
        Load load;
        const auto until = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < until) {
          const auto sent = Clock::now();
          if (!ErrorOf(player.Send(orbell::RequestSettings())).empty()) ++load.Errors;
          load.Milliseconds.push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
        return load;
      }));
    }
    Load total;
    for (auto& asker : askers) {
      Load load = asker.get();
      total.Milliseconds.insert(total.Milliseconds.end(), load.Milliseconds.begin(),
                                load.Milliseconds.end());
      total.Errors += load.Errors;
    }
    total.Seconds = 3;
    Report(state, total);
  }
}
BENCHMARK(ServerSettings)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void ServerWrongPasswords(benchmark::State& state) {
  for (auto _ : state) {
    const TempDirectory files;
    const LocalServer server({.DataDirectory = files / "data", .FlushEveryCommit = false});
    ProtocolClient player(server.Address(), "player");
    player.Register("Player", "pass-word");
    const auto median = [&player] {
      Load load;
      orbell::RequestGetMultipleBalances balances;
      balances.Currencies = {1};
      for (int i = 0; i < 200; ++i) {
        const auto sent = Clock::now();
        player.Send(balances);
        load.Milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
      }
      return load.Percentile(0.5);
    };
    const double alone = median();
    std::atomic<bool> stop = false;
    std::vector<std::future<void>> attackers;
    for (int i = 0; i < 4; ++i) {
      attackers.push_back(std::async(std::launch::async, [&, i] {
        ProtocolClient victim(server.Address(), fmt::format("victim-{}", i));
        victim.Register(fmt::format("Victim{}", i), "pass-word");
        for (int j = 0; !stop; ++j)
          ProtocolClient(server.Address(), fmt::format("attacker-{}-{}", i, j))
              .Login(fmt::format("Victim{}", i), "guess");
      }));
    }
    const double attacked = median();
    stop = true;
    for (auto& attacker : attackers) attacker.get();
    state.counters["median_alone_ms"] = alone;
    state.counters["median_attacked_ms"] = attacked;
    state.counters["attacked_over_alone"] = attacked / alone;
  }
}
BENCHMARK(ServerWrongPasswords)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessary::server
