// Where the server's data lies: files that only their owner may read and that may fill up, or a
// PostgreSQL database that several servers share.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include "backend/connector/records/commerce_records.h"
#include "backend/connector/records/user_state_records.h"
#include "platform/core/random/random.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "server/local_server.h"
#include "server/support/postgres_instance.h"
#include "server/support/protocol_client.h"
#include "server/support/server_process.h"

namespace tessary::server {
namespace {

namespace fs = std::filesystem;

orbell::RequestWriteUserState2 Document(std::string nameSpace, std::string data) {
  orbell::RequestWriteUserState2 request;
  request.UserStateType = "private_client_read_write_type";
  request.UserStateNamespace = std::move(nameSpace);
  request.UserStateData = std::move(data);
  return request;
}

std::string Read(ProtocolClient& player, std::string nameSpace) {
  orbell::RequestReadUserState2 request;
  request.UserStateType = "private_client_read_write_type";
  request.UserStateNamespace = std::move(nameSpace);
  return TryGetMember<std::string>(player.Send(request), "userStateData").value_or("");
}

class StoredDataTest : public LoopTest {
 protected:
  TempDirectory files;
};

TEST_F(StoredDataTest, TheServersFilesAreItsOwnersAloneWhateverTheFolder) {
  fs::create_directories(files / "data");
  fs::permissions(files / "data", fs::perms::all);
  LocalServer server({.DataDirectory = files / "data"});
  ProtocolClient ada(server.Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  int seen = 0;
  for (const auto& file : fs::directory_iterator(files / "data")) {
    EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none)
        << file.path().filename();
    ++seen;
  }
  EXPECT_GE(seen, 3);  // The database, its journal and the port at least.
}

TEST_F(StoredDataTest, AFileThatMayGrowNoMoreGivesErrorAnswersAndTheServerGoesOn) {
  LocalServer server({.DataDirectory = files / "data", .Workers = 2});
  ProtocolClient ada(server.Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  std::uintmax_t largest = 0;
  for (const auto& file : fs::directory_iterator(files / "data"))
    largest = std::max(largest, file.file_size());
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit tight = before;
  tight.rlim_cur = largest + 8192;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string error;
  int kept = 0;
  for (; kept < 16 && error.empty(); ++kept)
    error = ErrorOf(ada.Send(Document(fmt::format("n{}", kept), std::string(200 << 10, 'x'))));
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(error, "internal error");
  EXPECT_EQ(Read(ada, fmt::format("n{}", kept - 1)), "");  // Nothing of the refused write.
  EXPECT_EQ(ErrorOf(ada.Send(Document("after", "{}"))), "");
  EXPECT_EQ(Read(ada, "after"), "{}");
}

TEST_F(StoredDataTest, ADatabaseThatMayGrowNoMoreGivesErrorAnswersAndTheServerGoesOn) {
  PostgresInstance confined(4 << 20);
  LocalServer server({.DataDirectory = files / "data", .Database = confined.NewDatabase()});
  ProtocolClient ada(server.Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  // Letters that PostgreSQL cannot compress, so that each document takes its full size.
  Random random(7);
  const auto document = [&] {
    std::string text(200 << 10, ' ');
    for (char& letter : text) letter = static_cast<char>('a' + random.Range(0, 25));
    return text;
  };
  std::string error;
  int kept = 0;
  for (; kept < 40 && error.empty(); ++kept)
    error = ErrorOf(ada.Send(Document(fmt::format("n{}", kept), document())));

  EXPECT_EQ(error, "internal error");
  EXPECT_EQ(Read(ada, fmt::format("n{}", kept - 1)), "");  // Nothing of the refused write.
  EXPECT_EQ(ErrorOf(ada.Send(Document("after", "{}"))), "");
  EXPECT_EQ(Read(ada, "after"), "{}");
}

// Each store: SQLite in the server's folder, and a PostgreSQL database.
class EachStoreTest : public StoredDataTest, public testing::WithParamInterface<bool> {
 protected:
  std::string Database() const {
    return GetParam() ? PostgresInstance::Shared().NewDatabase() : std::string();
  }
};

INSTANTIATE_TEST_SUITE_P(Stores, EachStoreTest, testing::Bool(),
                         [](const auto& store) { return store.param ? "PostgreSQL" : "SQLite"; });

TEST_P(EachStoreTest, AKillInTheMiddleOfABurstLosesNoAnsweredWriteAndDoublesNone) {
  const std::string database = Database();
  std::optional<ServerProcess> server(std::in_place, files / "data", database);
  ProtocolClient ada(server->Address());
  ASSERT_EQ(ErrorOf(ada.Register("Ada", "pass-word")), "");

  std::atomic<int> sent = 0, answered = 0, stopped = 0;
  std::vector<std::future<void>> depositors;
  for (int i = 0; i < 8; ++i) {
    depositors.push_back(std::async(std::launch::async, [&] {
      ProtocolClient client(server->Address());
      client.UserId = ada.UserId;
      client.Session = ada.Session;
      orbell::RequestPurchase2 deposit;
      deposit.Product.Name = "deposit_coin";
      deposit.NumberOfProducts = 1;
      while (true) {
        ++sent;
        const std::string error = ErrorOf(client.Send(deposit));
        if (!error.empty()) {
          if (answered < 300) ADD_FAILURE() << error;
          ++stopped;
          return;
        }
        ++answered;
      }
    }));
  }
  while (answered < 300 && stopped == 0) std::this_thread::yield();
  server->Kill();
  for (auto& depositor : depositors) depositor.get();

  server.emplace(files / "data", database);
  ProtocolClient after(server->Address());
  after.UserId = ada.UserId;
  after.Session = ada.Session;
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  const auto wallets = FromJson<orbell::GetMultipleBalancesResponse>(after.Send(balances)).Wallet;
  ASSERT_EQ(wallets.size(), 1u);
  EXPECT_GE(wallets[0].Amount, 500 + answered);
  EXPECT_LE(wallets[0].Amount, 500 + sent);
}

TEST_F(StoredDataTest, TwoServersOnOneDatabaseServeOnePopulation) {
  const std::string database = PostgresInstance::Shared().NewDatabase();
  // Started together, they lay out the tables in turn.
  auto starting = std::async(std::launch::async, [&] {
    return std::make_unique<LocalServer>(
        ServerOptions{.DataDirectory = files / "a", .Database = database, .Workers = 4});
  });
  LocalServer b({.DataDirectory = files / "b", .Database = database, .Workers = 4});
  const std::unique_ptr<LocalServer> a = starting.get();

  ProtocolClient onA(a->Address());
  ASSERT_EQ(ErrorOf(onA.Register("Ada", "pass-word")), "");
  ProtocolClient onB(b.Address());
  onB.UserId = onA.UserId;
  onB.Session = onA.Session;
  ASSERT_EQ(ErrorOf(onB.Send(Document("n", R"({"from":"b"})"))), "");
  EXPECT_EQ(Read(onA, "n"), R"({"from":"b"})");

  // Deposits through both at once all count, once each.
  std::vector<std::future<void>> depositors;
  for (int i = 0; i < 8; ++i) {
    depositors.push_back(std::async(std::launch::async, [&, i] {
      ProtocolClient client(i % 2 ? a->Address() : b.Address());
      client.UserId = onA.UserId;
      client.Session = onA.Session;
      orbell::RequestPurchase2 deposit;
      deposit.Product.Name = "deposit_coin";
      deposit.NumberOfProducts = 1;
      for (int j = 0; j < 10; ++j) EXPECT_EQ(ErrorOf(client.Send(deposit)), "");
    }));
  }
  for (auto& depositor : depositors) depositor.get();
  orbell::RequestGetMultipleBalances balances;
  balances.Currencies = {1};
  const auto wallets = FromJson<orbell::GetMultipleBalancesResponse>(onB.Send(balances)).Wallet;
  ASSERT_EQ(wallets.size(), 1u);
  EXPECT_EQ(wallets[0].Amount, 500 + 80);
}

}  // namespace
}  // namespace tessary::server
