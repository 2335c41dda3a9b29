#include "platform/engine/agent/agent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/data/json.h"
#include "platform/core/files/install_paths.h"
#include "platform/engine/agent/agent_port.h"
#include "platform/engine/agent/line_reader.h"
#include "platform/engine/support/engine_test.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AgentTest : public EngineTest {
 protected:
  AgentTest() {
    assets.AddFolder(InstallPaths::Root() / "tests/platform/engine/samples");
    assets.LoadScene("SampleBoard");
    Advance(0s);
  }

  void OpenPopup() {
    assets.Instantiate("SamplePopup", world.FindObject("Hud"));
    Advance(0s);
  }

  Json Ask(std::string_view command) { return ParseJson(AnswerAgentCommand(*this, command)); }

  // The same, failing the command after `frames` frames, so that a runaway one ends the test.
  Json AskWithin(int frames, std::string_view command) {
    Driver bounded([&frames] {
      if (--frames < 0) throw std::runtime_error("Too many frames");
      MainLoop::Current().RunFrame();
    });
    return ParseJson(AnswerAgentCommand(bounded, command));
  }

  std::vector<std::string> Names(std::string_view command) {
    std::vector<std::string> names;
    const Json answer = Ask(command);
    for (const Json& object : answer.at("objects").as_array()) {
      names.push_back(GetMember<std::string>(object, "name"));
    }
    return names;
  }

  std::vector<std::string> Named(std::string_view by, std::string_view value) {
    return Names(fmt::format(R"({{"do":"find","by":"{}","value":"{}"}})", by, value));
  }
};

TEST_F(AgentTest, FindsActiveObjectsInEveryWay) {
  const int footer = Find("Footer").Id;
  EXPECT_THAT(Named("id", std::to_string(footer)), ElementsAre("Footer"));
  EXPECT_THAT(Named("text", "Submit"), ElementsAre("Label"));
  EXPECT_THAT(Named("component", "Camera"), ElementsAre("Camera"));
  EXPECT_THAT(Named("path", "/Hud/Footer/*"), ElementsAre("Swap", "Submit", "Hint"));
  EXPECT_THAT(Named("path", "/Footer"), ElementsAre());
  EXPECT_THAT(Named("path", fmt::format("//*[@id={}]//Label/..", footer)), ElementsAre("Submit"));
  world.FindObject("Footer")->SetActive(false);
  EXPECT_THAT(Named("name", "Submit"), ElementsAre());
}

TEST_F(AgentTest, ATapAtTheReportedRectangleClicksUnlessAPopupLiesOverIt) {
  int clicks = 0;
  Find("Submit").Object->RequireComponent<Button>().Clicked.Subscribe(owner, [&] { ++clicks; });
  const Json submit = Ask(R"({"do":"find","by":"name","value":"Submit"})").at("objects").at(0);
  EXPECT_EQ(submit.at("text"), "Submit");
  EXPECT_EQ(submit.at("rect"), ParseJson("[142,968,256,80]"));
  Ask(R"({"do":"tap","at":[150,980]})");
  EXPECT_EQ(clicks, 1);
  Ask(R"({"do":"swipe","from":[150,980],"to":[150,500],"seconds":0.2})");
  EXPECT_EQ(clicks, 1);
  Snapshot("sample_board");

  OpenPopup();
  Snapshot("sample_popup");
  Ask(R"({"do":"tap","at":[150,980]})");
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(Names(R"({"do":"tappable"})"),
              testing::AllOf(Contains("Play"), Not(Contains("Submit"))));
  EXPECT_FALSE(Find("Magic").Enabled);
  EXPECT_THROW(Tap("Submit", 1s), std::runtime_error);
  Find("SamplePopup").Object->Destroy();
  Tap("Submit/Label");
  EXPECT_EQ(clicks, 2);
}

TEST_F(AgentTest, TypesIntoAField) {
  Build(R"(<TextField Name="Nickname"/>)", world.FindObject("Hud"));
  Tap("Hud/Nickname");
  Ask(R"({"do":"type","text":"Zoës"})");
  Ask(R"({"do":"key","name":"Backspace"})");
  EXPECT_EQ(TextOf("Hud/Nickname//Label"), "Zoë");
}

TEST_F(AgentTest, TimeMovesOnlyOnCommand) {
  const auto now = [&] { return GetMember<double>(Ask(R"({"do":"status"})"), "time"); };
  const double start = now();
  Ask(R"({"do":"advance","seconds":2})");
  EXPECT_NEAR(now() - start, 2, 1e-6);
  EXPECT_EQ(Ask(R"({"do":"status"})").at("scene"), "SampleBoard");
}

// Among them lines that ask for more time than a day, which would hold the game for hours.
TEST_F(AgentTest, ABadCommandIsAnsweredWithAnError) {
  const double start = MainLoop::Current().RealTime().count();
  for (const char* command : {"",
                              "[]",
                              "{}",
                              R"({"do":"dance"})",
                              R"({"do":"tap","at":[1]})",
                              R"({"do":"tap","at":[1e39,5]})",
                              R"({"do":"key","name":"Any"})",
                              R"({"do":"advance","seconds":-1})",
                              R"({"do":"advance","seconds":-0.5})",
                              R"({"do":"advance","seconds":"5"})",
                              R"({"do":"advance","seconds":null})",
                              R"({"do":"advance","seconds":86401})",
                              R"({"do":"advance","seconds":1e9})",
                              R"({"do":"advance","seconds":1e12})",
                              R"({"do":"advance","seconds":1e308})",
                              R"({"do":"advance","seconds":1e400})",
                              R"({"do":"swipe","from":[1,1],"to":[9,9],"seconds":1e9})",
                              R"({"do":"swipe","from":[1,1],"to":[9,9],"seconds":1e308})",
                              R"({"do":"find","by":"smell","value":""})",
                              R"({"do":"screenshot","file":"/no/such/folder/a.png"})"}) {
    const Json answer = AskWithin(60, command);
    EXPECT_EQ(answer.at("ok"), false) << command;
    EXPECT_TRUE(answer.as_object().contains("error")) << command;
  }
  EXPECT_EQ(MainLoop::Current().RealTime().count(), start);
  EXPECT_EQ(AskWithin(60, R"({"do":"advance","seconds":1e9})").at("error"),
            R"("seconds" must be from 0 to 86400)");
}

// A long command stops between frames once the world is asked to quit, and does not call that
// time passed.
class LongCommandTest : public AgentTest, public testing::WithParamInterface<const char*> {};

TEST_P(LongCommandTest, EndsWhenTheWorldIsAskedToQuit) {
  MainLoop& loop = MainLoop::Current();
  const Seconds quitAt = loop.RealTime() + 3s;
  loop.Poll(LoopTiming::Update, [&] {
    if (loop.RealTime() < quitAt) return false;
    World::Current().RequestQuit();
    return true;
  });
  EXPECT_EQ(AskWithin(600, GetParam()).at("error"), "The game is ending");
  EXPECT_NEAR((loop.RealTime() - quitAt).count(), 0, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    AdvanceAndSwipe, LongCommandTest,
    testing::Values(R"({"do":"advance","seconds":86400})",
                    R"({"do":"swipe","from":[1,1],"to":[9,9],"seconds":86400})"));

TEST(LineReaderTest, WaitsForWholeLinesAndGivesTheLastOneAtTheEnd) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  LineReader reader(ends[0]);
  ASSERT_EQ(write(ends[1], "one\ntw", 6), 6);
  EXPECT_EQ(reader.Read(0ms), "one");
  EXPECT_EQ(reader.Read(0ms), std::nullopt);
  ASSERT_EQ(write(ends[1], "o", 1), 1);
  close(ends[1]);
  EXPECT_EQ(reader.Read(0ms), "two");
  EXPECT_TRUE(reader.HasEnded());
  close(ends[0]);
}

TEST_F(AgentTest, ATestProcessOnTheLoopbackPortIsAnsweredLineByLine) {
  AgentPort port(0);
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port.Port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string commands = R"({"do":"find","by":"name","value":"Swap"})"
                               "\n{\"do\":\"nonsense\"}\n";
  send(client, commands.data(), commands.size(), 0);

  LineReader answers(client);
  std::vector<std::string> lines;
  for (int frame = 0; frame < 100 && lines.size() < 2; ++frame) {
    port.Serve(*this);
    while (const auto line = answers.Read(std::chrono::milliseconds(10))) lines.push_back(*line);
  }
  close(client);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(GetMember<std::string>(ParseJson(lines[0]).at("objects").as_array().at(0), "name"),
            "Swap");
  EXPECT_FALSE(GetMember<bool>(ParseJson(lines[1]), "ok"));
  port.Serve(*this);  // the closed connection is let go
}

}  // namespace
}  // namespace tessary
