// The base of tests that play the whole game: the real composition and the embedded server,
// headless in this process, on a scratch data directory that lasts across restarts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "main/game.h"
#include "platform/core/log/log.h"
#include "platform/core/support/temp_directory.h"
#include "platform/engine/support/player.h"

namespace tessary {

class GameTest : public testing::Test, public Player {
 protected:
  GameTest();
  // Prints the warnings and errors if the test failed.
  ~GameTest() override;

  // Starts the game, after closing it if it is running.
  void Launch();
  void Close() { _game.reset(); }
  // Accepts what a first start asks until the root scope's queue is through; false if it is not.
  bool StartUp(Seconds limit = 60s);
  void LaunchAndStartUp();

  // Merges `patch` into a server setting, from the next launch on.
  void PatchSetting(std::string key, std::string patch);
  // The same for any file of the server's content, by its path there.
  void PatchContent(std::string path, std::string patch);
  // Runs, of the events that the profile `events` runs together, only those whose type ends so.
  void RunOnlyTheEventsOf(std::string_view typeEnding);

  // Runs frames until `condition` holds; false if it does not within `limit` of virtual time.
  bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);
  bool HasStartedUp() const;
  // A control to tap, or the menu's guide, which takes a tap on the place it points at and lets
  // no control see it.
  bool HasAWayOn() const;
  // Each currency whose balance the game holds otherwise than the server does, or that is
  // negative; empty when they all agree.
  std::string WalletDisagreement();
  // Takes the games' menu's level-up popup, standing open, away and then the ladder it leads to.
  void LeaveTheLevelUp();

  template <class T>
  T& Service() {
    return _game->Services().Resolve<T>();
  }
  server::LocalServer& Server() { return *_game->Server(); }
  VirtualClock& Time() { return *_game->GetEngine().GetVirtualClock(); }

  LogCapture log;
  TempDirectory files;
  Flags flags;
  // Whether a launch goes on by itself to the puzzle or the menu, or stays on the loading screen.
  bool leavesSplash = false;
  // Runs at each launch, when the server is up and nothing of the game is.
  std::function<void(Game&)> beforeStart;

 private:
  bool AcceptOnePrompt();

  std::vector<std::pair<std::string, std::string>> _patches;
  std::optional<Game> _game;
};

}  // namespace tessary
