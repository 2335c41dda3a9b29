// The framework's plain hand-over between the two halves of a game: the core, where it is played,
// and the meta around it. Going to one closes the other.
#pragma once

#include <string>

#include "platform/engine/assets/asset.h"

namespace tessary::quenby {

class CoreMetaContract final : public Asset {
 public:
  std::string MainCoreScene;
  std::string MainMetaScene;
  int MaxLevel = 100;
  int MinLevel = 1;

  void Describe(Fields& f) override;
};

// The scene changes on the next frame, so the graph that asked for it can finish.
class CoreMetaBridgeSystem {
 public:
  explicit CoreMetaBridgeSystem(const CoreMetaContract& contract) : _coreMetaContract(contract) {}

  void GoToCore() const;
  void GoToMeta() const;
  const CoreMetaContract& GetContract() const { return _coreMetaContract; }

 private:
  const CoreMetaContract& _coreMetaContract;
};

}  // namespace tessary::quenby
