// One run of the whole game: the engine, the embedded server and the root scope.
#pragma once

#include <optional>

#include "main/data_directory_lock.h"
#include "main/flags.h"
#include "platform/core/container/container.h"
#include "platform/engine/engine.h"
#include "server/local_server.h"

namespace tessary {

class Game {
 public:
  // Throws, with one line for the player, if the run cannot begin. `beforeStart` runs when the
  // server is up and the root scope is not yet built.
  explicit Game(const Flags& flags, const std::function<void(Game&)>& beforeStart = {});
  ~Game();

  Engine& GetEngine() { return _engine; }
  // Null when the game was given another server.
  server::LocalServer* Server() { return _server ? &*_server : nullptr; }
  Container& Services();

 private:
  DataDirectoryLock _lock;
  Engine _engine;
  std::optional<server::LocalServer> _server;
};

}  // namespace tessary
