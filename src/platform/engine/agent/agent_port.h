// The test agent on a loopback TCP port, for a test process outside the game. It speaks the same
// protocol as the agent on standard input: one JSON command a line, one answer a line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/agent/line_reader.h"

namespace tessary {

class Driver;

class AgentPort {
 public:
  static constexpr std::uint16_t kDefaultPort = 13000;

  // Listens on 127.0.0.1 only. Throws, naming the port, when it cannot.
  explicit AgentPort(std::uint16_t port);
  ~AgentPort();
  AgentPort(const AgentPort&) = delete;
  AgentPort& operator=(const AgentPort&) = delete;

  // The port that was bound (another than asked only when 0 was asked).
  std::uint16_t Port() const { return _port; }

  // Takes waiting connections and answers every whole line that has come, without blocking.
  void Serve(Driver& driver);

 private:
  struct Client {
    int Socket;
    LineReader Lines;
  };

  void Accept();

  int _listener = -1;
  std::uint16_t _port = 0;
  std::vector<std::unique_ptr<Client>> _clients;
};

}  // namespace tessary
