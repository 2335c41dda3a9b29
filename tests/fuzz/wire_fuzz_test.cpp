#include "backend/connector/envelope/payload.h"
#include "backend/connector/records/all_requests.h"
#include "fuzz/fuzzer.h"
#include "fuzz/json_mutator.h"
#include "main/support/game_test.h"
#include "platform/core/config/app_config.h"

namespace tessary {
namespace {

std::string Addressed(std::string_view uri, const Json& envelope) {
  return WriteJson(JsonObject{{"uri", uri}, {"envelope", envelope}});
}

template <class... Requests>
struct EmptyRequests {
  static std::vector<std::string> All() {
    return {Addressed(Requests::kApi.Uri, ToJson(Requests()))...};
  }
};

// Begins with what is said on the wire at a first start.
class WireFuzz : public GameTest {
 protected:
  void SetUp() override {
    Listen([this](const std::string& uri, const Json& envelope, server::Reply&) {
      requests.push_back(Addressed(uri, envelope));
      lastEnvelope = envelope;
    });
    LaunchAndStartUp();
    Advance(15s);
    Server().Intercept({});
  }

  void Listen(server::Interceptor interceptor) {
    beforeStart = [=](Game& game) { game.Server()->Intercept(interceptor); };
  }

  // Makes it the registered player's request, so that it gets as far as its handler.
  void Sign(std::string_view uri, JsonObject& envelope) const {
    for (const auto* member : {"userId", "session", "version", "timestamp", "applicationKey"})
      envelope[member] = lastEnvelope.at(member);
    const auto text = [&](const char* name) { return GetMember<std::string>(lastEnvelope, name); };
    envelope["ticket"] = orbell::ComputeTicket(AppConfig::Current().SigningMixIn, text("version"),
                                               uri, text("session"), text("timestamp"));
  }

  std::vector<std::string> requests = orbell::AllRequests<EmptyRequests>::All();
  Json lastEnvelope;
};

TEST_F(WireFuzz, TheServerAnswersOrRefusesAnyRequest) {
  Fuzz(requests, 600, [this](const std::string& input) {
    const LogCapture lines;
    std::string uri;
    JsonObject envelope;
    try {
      const Json request = ParseJson(input);
      uri = GetMember<std::string>(request, "uri");
      envelope = AsObject(GetMember<Json>(request, "envelope"));
    } catch (const DataError&) {
      const Bytes vector(16, 7);
      EXPECT_ANY_THROW(
          orbell::DecodePayload(AsBytes(input), AppConfig::Current().PayloadKey, vector));
      return;
    }
    Sign(uri, envelope);
    Server().With([&](server::Api& api) { api.Post(uri, envelope); });
    // The server logs an error only for a failure that it did not expect.
    EXPECT_THAT(lines.Errors(), testing::IsEmpty());
  });
}

// A start is slow, so each one meets damage in many answers. The input only seeds that damage.
TEST_F(WireFuzz, TheGameOutlivesAnyAnswersAndRecovers) {
  int installs = 0;
  Fuzz({"[1, 2, 3, 4]"}, 2, [&](const std::string& input) {
    const LogCapture quiet;
    Close();
    std::filesystem::remove_all(flags.DataDir);
    flags.DataDir = files / std::to_string(++installs);

    const auto random = std::make_shared<Random>(std::hash<std::string>()(input));
    Listen([random](const std::string& uri, const Json&, server::Reply& reply) {
      // Without an account, no other answer would be asked for.
      if (uri.starts_with("user/") && random->Chance(0.7)) return;
      for (int damage = random->Range(0, 4); damage > 0; --damage) {
        try {
          reply.Body = ParseJson(MutateJson(WriteJson(reply.Body), *random));
        } catch (const DataError&) {
        }
      }
    });
    Launch();
    if (StartUp(10s)) Advance(5s);
    Server().Intercept({});

    Listen({});
    Launch();
    EXPECT_TRUE(StartUp()) << "What was stored from those answers keeps the game from starting";
  });
}

}  // namespace
}  // namespace tessary
