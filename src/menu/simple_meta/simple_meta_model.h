// The light alternative to the renovation: a count of won crosswords and its next milestone. It is
// an asset, so that any component of the scene can name it.
#pragma once

#include <optional>
#include <span>

#include "app/shell/settings/meta_settings.h"
#include "platform/engine/assets/asset.h"

namespace tessary::menu {

struct SimpleMetaSetupConfig {
  bool Enabled = false;
  int FontAssetIndex = 0;
  bool HasProgress = false;
};

// The counter at one number of wins.
struct SimpleMetaProgressConfig {
  bool UseVisualProgress = false;
  int Progress = 0;
  int StepIndex = 0;
  // These three count from the win that unlocked the menu. The step ends before its maximum.
  int StepValue = 0;
  int MinStepValue = 0;
  int MaxStepValue = 0;
  int StepValueOffset = 0;

  int StepLength() const { return MaxStepValue - MinStepValue; }
};

// The last of the steps repeats for ever.
SimpleMetaProgressConfig ProgressAt(int wins, std::span<const int> steps, int unlockLevel);

class SimpleMetaModel final : public Asset {
 public:
  void SetupModel(MetaSettingData settings);
  void UpdateModel(int previousWins, int wins);
  void ResetModel();

  // None outside the menu.
  const std::optional<SimpleMetaSetupConfig>& GetSetupConfig() const { return _simpleMetaSetup; }
  const std::optional<SimpleMetaProgressConfig>& GetPreviousProgress() const {
    return _previousProgress;
  }
  const std::optional<SimpleMetaProgressConfig>& GetUpdatedProgress() const {
    return _updatedProgress;
  }

  Event<> OnSimpleMetaSetupUpdated;
  Event<> OnSimpleMetaProgressUpdated;

 private:
  MetaSettingData _settings;
  std::optional<SimpleMetaSetupConfig> _simpleMetaSetup;
  std::optional<SimpleMetaProgressConfig> _previousProgress;
  std::optional<SimpleMetaProgressConfig> _updatedProgress;
};

}  // namespace tessary::menu
