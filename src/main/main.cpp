#include <iostream>

#include "main/flags.h"
#include "main/game_types.h"
#include "platform/core/config/app_config.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/random/random.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/engine.h"

namespace tessary {
namespace {

void Play(const Flags& flags) {
  AppDirectories::Use(flags.DataDir);
  AppConfig::Use(AppConfig::Load(flags.Config));
  if (flags.Seed) Random::Shared().Reseed(*flags.Seed);

  Engine engine({.Title = "Tessary", .Headless = flags.Headless, .WindowSize = flags.Window});
  AssetCatalog& assets = AssetCatalog::Current();
  RegisterGameTypes(assets.Types());
  assets.LoadScene("Splash");
  flags.Agent ? engine.RunWithAgent() : engine.Run();
}

}  // namespace
}  // namespace tessary

int main(int argc, char** argv) {
  const auto parsed = tessary::ParseFlags(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  try {
    tessary::Play(std::get<tessary::Flags>(parsed));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
