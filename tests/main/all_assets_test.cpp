/*
 * Checks the game's data as a whole: asset files must load and terms must be translated.
 */
#include "main/game_types.h"
#include "platform/engine/support/engine_test.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using AllAssetsTest = EngineTest;

TEST_F(AllAssetsTest, EveryFileLoads) {
  RegisterGameTypes(assets.Types());
  // Each problem is its own failure, so one run reports them all.
  for (const std::string& problem : assets.CheckAll()) ADD_FAILURE() << problem;
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(AllAssetsTest, EveryTermIsInEveryLanguage) {
  EXPECT_THAT(Terms::Current().MissingTranslations(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessary
