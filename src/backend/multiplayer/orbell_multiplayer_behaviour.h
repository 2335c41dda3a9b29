// A scene object's way to own a rooms API of its own, for a scene that is given the connector's
// executor and response cache. The backend client makes the game's own rooms API without it.
#pragma once

#include <memory>

#include "backend/multiplayer/multiplayer_methods.h"
#include "platform/engine/scene/world.h"

namespace tessary::multiplayer {

class OrbellMultiplayerBehaviour final : public Component {
 public:
  // The stored instance while it lives, else the first in the loaded scenes (none without one).
  static OrbellMultiplayerBehaviour* Instance();

  void InitMultiplayer(orbell::IQueueExecutor& queueExecutor, orbell::OrbellCache& orbellCache);

  std::unique_ptr<multiplayer::MultiplayerMethods> MultiplayerMethods;

 protected:
  // A component that wakes while another lives leaves that one the instance.
  void Awake() override { Instance(); }
  void Start() override { Instance(); }

 private:
  static Handle<OrbellMultiplayerBehaviour>& StoredInstance();

  orbell::IQueueExecutor* _queueExecutor = nullptr;
};

}  // namespace tessary::multiplayer
