/*
 * Runs the whole game headless inside the test and steps it frame by frame on virtual time. Launch
 * builds the game from the flags and merges the stored patches into the embedded server before the
 * game starts; StartUp then answers first-start prompts until the root scope is initialized.
 * Flags, patches and the beforeStart hook therefore have to be set before a launch, and they stay
 * in force for later ones. Waiting goes through RunUntil, whose frames are what moves the game on.
 */
#include "main/support/game_test.h"

#include <iostream>

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/currencies/tessary_currency_data.h"
#include "backend/connector/queue/i_queue_executor.h"
#include "foundation/scopes/initializable_lifetime_scope.h"
#include "main/splash_screen_scope.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "server/areas/wallets.h"

namespace tessary {

// The flags take their path from `files`, which therefore has to stay declared before them. The
// fixed seed makes runs repeatable.
GameTest::GameTest() : flags{.DataDir = files / "device", .Seed = 1, .Headless = true} {}

// Closes the game while the log capture and the scratch directory, members that are destroyed
// after this body, still exist. The directories are set through a static call, so they are put
// back lest the next test in the process inherit them.
GameTest::~GameTest() {
  Close();
  AppDirectories::Use({});
  if (!HasFailure()) return;
  for (const auto& line : log.Warnings()) std::cerr << "logged warning: " << line << '\n';
  for (const auto& line : log.Errors()) std::cerr << "logged error: " << line << '\n';
}

void GameTest::Launch() {
  Close();
  _game.emplace(flags, [this](Game& game) {
    // A game on a server of the test's own leaves its settings to the test.
    for (const auto& [key, patch] : _patches) {
      // Without an embedded server the patches are skipped, yet the hook below still runs.
      if (!game.Server()) break;
      game.Server()->With([&](server::Api& api) { api.Content().Patch(key, ParseJson(patch)); });
    }
    // Comes after the patches, so the hook finds them merged and can still change the content.
    if (beforeStart) beforeStart(game);
  });
  if (!leavesSplash) World::Current().FindComponent<SplashScreenScope>()->Object().Destroy();
}

// The condition acts as well as tests: each check answers at most one prompt, and start-up counts
// as done only on a check that found no prompt.
bool GameTest::StartUp(Seconds limit) {
  return RunUntil([this] { return !AcceptOnePrompt() && HasStartedUp(); }, limit);
}

bool GameTest::AcceptOnePrompt() {
  // The topmost first.
  for (const std::string_view button : {"ConsentSheet//ButtonYes", "Terms//OKButton"}) {
    if (!Sees(button)) continue;
    Tap(button);
    // Keeps the next check from tapping the same button again while its sheet is still closing.
    WaitUntilGone(button);
    return true;
  }
  return false;
}

void GameTest::LaunchAndStartUp() {
  Launch();
  if (!StartUp()) throw std::runtime_error("The game did not start up");
}

// "CoreGameConfig" becomes the path "settings/CoreGameConfig.json".
void GameTest::PatchSetting(std::string key, std::string patch) {
  PatchContent("settings/" + key + ".json", std::move(patch));
}

// Appends without replacing: two patches for one path are both merged, in the order they were
// given.
void GameTest::PatchContent(std::string path, std::string patch) {
  _patches.emplace_back(std::move(path), std::move(patch));
}

// Filters the installed list, not the running server's, so it can be called before a launch. An
// entry without a type counts as having an empty one.
void GameTest::RunOnlyTheEventsOf(std::string_view typeEnding) {
  const Json listed =
      ParseJson(ReadFileText(InstallPaths::Content() / "profiles/events/happenings.json"));
  JsonArray kept;
  for (const Json& happening : listed.as_array()) {
    if (TryGetMember<std::string>(happening, "type").value_or("").ends_with(typeEnding))
      kept.push_back(happening);
  }
  PatchContent("happenings.json", WriteJson(kept));
}

// The condition is tested before the time, so one that holds already costs no frame, and one that
// comes true in the last frame still counts. A limit of 0 tests once and runs nothing.
bool GameTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const Seconds end = MainLoop::Current().RealTime() + limit;
  while (!condition()) {
    if (MainLoop::Current().RealTime() >= end) return false;
    _game->GetEngine().RunFrame();
  }
  return true;
}

bool GameTest::HasStartedUp() const {
  return static_cast<const InitializableLifetimeScope*>(LifetimeScope::Root())->Initialized();
}

bool GameTest::HasAWayOn() const {
  return !Tappable().empty() || !Find(By::Component, "MetaOnboardingView").empty();
}

// A balance of 70 here and 50 there reads "Coin: 70 held, 50 on the server; ". Currencies without
// data are skipped, as the data holds the id the server knows them by. A balance of -5 on both
// sides is still listed.
std::string GameTest::WalletDisagreement() {
  const std::int64_t user = Service<orbell::IQueueExecutor>().UserId;
  std::string differences;
  for (const CurrencyModel* model : Service<ICurrencyModelProvider>().Models()) {
    const auto* data = TessaryCurrencyData::Current().GetCurrencyData(model->GetCurrencyId());
    if (!data) continue;
    const std::int64_t onServer = Server().With([&](server::Api& api) {
      return server::BalanceOf(api.Db(), user, static_cast<int>(data->VantorId));
    });
    if (model->GetAmount() == onServer && onServer >= 0) continue;
    differences += fmt::format("{}: {} held, {} on the server; ", model->GetCurrencyId(),
                               model->GetAmount(), onServer);
  }
  return differences;
}

void GameTest::LeaveTheLevelUp() {
  Tap("//LeveledUpView//Continue");
  WaitFor("//PlayerLevelProgressionLadderView");
  Advance(6s);
  Tap("//PlayerLevelProgressionLadderView//BackButton");
  WaitUntilGone("//PlayerLevelProgressionLadderView");
  Advance(1s);
}

}  // namespace tessary
