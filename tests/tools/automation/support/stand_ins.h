// Stand-ins for what the UI-test tools talk to: a WebDriver server and the game's agent, both on
// loopback, recording what they are told.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/data/json_text.h"
#include "platform/core/support/loopback_server.h"

namespace tessary::automation {

class WebDriverStandIn {
 public:
  WebDriverStandIn();

  // The base address, ".../wd/hub".
  std::string Hub() const;
  int Port() const;

  std::vector<std::string> Scripts() const;
  Json LastCapabilities() const;
  int Sessions() const { return _sessions; }
  int Ended() const { return _ended; }

 private:
  mutable std::mutex _lock;
  std::vector<std::string> _scripts;
  Json _capabilities;
  std::atomic<int> _sessions = 0;
  std::atomic<int> _ended = 0;
  std::unique_ptr<LoopbackServer> _server;
};

// The game's agent: answers "find" from a table of objects and counts taps and swipes.
class AgentStandIn {
 public:
  AgentStandIn();
  ~AgentStandIn();

  int Port() const { return _port; }
  // The objects that a search of that kind and value finds, as the agent writes them.
  void Set(const std::string& by, const std::string& value, JsonArray objects);
  std::vector<std::string> Commands() const;

 private:
  void Serve();

  int _listener = -1;
  int _port = 0;
  mutable std::mutex _lock;
  std::map<std::string, JsonArray> _objects;
  std::vector<std::string> _commands;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace tessary::automation
