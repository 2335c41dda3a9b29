// The puzzle's remote settings, as services of the root scope.
#pragma once

#include "app/shell/settings/application_setting.h"
#include "platform/core/container/container.h"
#include "puzzle/model/settings/board_addons_settings.h"
#include "puzzle/model/settings/core_game_config.h"
#include "puzzle/model/settings/level_override.h"

namespace tessary::puzzle {

// Pairs the CoreGameConfig type with the remote setting of that name; the type's own Describe
// lists the keys.
class CoreGameApplicationSetting final : public ApplicationSetting<CoreGameConfig> {
 public:
  explicit CoreGameApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "CoreGameConfig") {}
};

// Here the setting is named after this class, while the value it holds is of type
// BoardAddonsSettings.
class BoardAddonsConfig final : public ApplicationSetting<BoardAddonsSettings> {
 public:
  explicit BoardAddonsConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "BoardAddonsConfig") {}
};

// Holds the whole list of level overrides; LevelOverrideConfig::GetLevelOverrideSetting picks the
// one for a player.
class LevelOverrideSetting final : public ApplicationSetting<LevelOverrideConfig> {
 public:
  explicit LevelOverrideSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "LevelOverrideConfig") {}
};

// Inline, so that several source files can include this header without defining the function
// twice.
inline void RegisterPuzzleSettings(ContainerBuilder& builder) {
  builder.Register<CoreGameApplicationSetting>();
  builder.Register<BoardAddonsConfig>();
  builder.Register<LevelOverrideSetting>();
}

}  // namespace tessary::puzzle
