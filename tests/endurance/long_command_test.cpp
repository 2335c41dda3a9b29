// The real program, asked by its agent for more than it may give, or for a day of virtual time,
// which takes minutes of real time: the one is refused at once, and a signal or the end of the
// input still ends the other within moments, its answer saying that it was cut short.
#include <signal.h>

#include <functional>
#include <thread>

#include "platform/core/support/temp_directory.h"
#include "platform/engine/support/child_program.h"

namespace tessary {
namespace {

struct Stop {
  const char* Name;
  std::function<void(ChildProgram&)> Send;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.Name; }

class LongCommandTest : public testing::TestWithParam<Stop> {};

TEST_P(LongCommandTest, IsRefusedBeyondADayAndEndsWhenTheGameIsToldToStop) {
  TempDirectory files;
  AgentProgram game({"--data-dir", (files / "data").string()}, files / "game.log");
  for (const char* seconds : {"1e9", "1e308"}) {
    const Json answer =
        game.Ask(AsObject(ParseJson(fmt::format(R"({{"do":"advance","seconds":{}}})", seconds))));
    EXPECT_EQ(answer.at("ok"), false) << seconds;
  }

  ASSERT_TRUE(game.Send(R"({"do":"advance","seconds":86400})"));
  ASSERT_TRUE(game.HasReadInput(std::chrono::seconds(20)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(game.Wait(std::chrono::milliseconds(0)), std::nullopt);
  GetParam().Send(game);
  EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
  const std::optional<std::string> answer = game.ReadLine(std::chrono::milliseconds(0));
  ASSERT_TRUE(answer);
  EXPECT_EQ(ParseJson(*answer).at("error"), "The game is ending");
}

INSTANTIATE_TEST_SUITE_P(
    , LongCommandTest,
    testing::Values(Stop{"Terminated", [](ChildProgram& game) { game.Signal(SIGTERM); }},
                    Stop{"InputClosed", [](ChildProgram& game) { game.CloseInput(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tessary
