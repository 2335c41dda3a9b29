// Names the contract through which the puzzle and the meta game hand over to each other.
#pragma once

#include <memory>

#include "framework/quenby/bridge/core_meta_bridge_system.h"

namespace tessary::quenby {

class CoreMetaBridgeConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("CoreMetaContract", CoreMetaContract); }

  std::shared_ptr<quenby::CoreMetaContract> CoreMetaContract;
};

}  // namespace tessary::quenby
