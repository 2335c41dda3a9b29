/*
 * Serves the agent's protocol to several TCP clients from the game's own thread of control, with
 * no threads here. Each call of Serve first takes in new connections, then answers the lines each
 * client has ready, and drops clients that have gone. The listener never blocks, and lines are
 * read with no patience, but an answer is sent on a blocking socket.
 */
#include "platform/engine/agent/agent_port.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/agent/agent.h"

namespace tessary {
namespace {

constexpr int kBacklog = 8;
// More test processes than this at once is a mistake of the test, not a load to carry.
constexpr std::size_t kMaxClients = 8;

// The whole answer, or false when the client has gone.
bool SendAll(int socket, std::string_view text) {
  while (!text.empty()) {
    // One send may take only part of the text, hence the loop. MSG_NOSIGNAL makes a vanished
    // client an error here; without it SIGPIPE would by default end the process.
    const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

AgentPort::AgentPort(std::uint16_t port) {
  _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int reuse = 1;
  // Lets a new run bind the port while connections of the last one still linger.
  setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(_listener, kBacklog) != 0 ||
      getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // Copied before close, which may overwrite errno. The listener is closed by hand because the
    // destructor does not run when a constructor throws.
    const std::string reason = std::strerror(errno);
    if (_listener >= 0) close(_listener);
    throw std::runtime_error(
        fmt::format("The test agent cannot listen on port {}: {}", port, reason));
  }
  _port = ntohs(address.sin_port);
}

AgentPort::~AgentPort() {
  for (const auto& client : _clients) close(client->Socket);
  close(_listener);
}

void AgentPort::Accept() {
  // Connections beyond the limit wait in the listener's queue until a client leaves.
  while (_clients.size() < kMaxClients) {
    // The new socket does not inherit SOCK_NONBLOCK from the listener on Linux.
    const int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) return;
    _clients.push_back(std::make_unique<Client>(Client{socket, LineReader(socket)}));
  }
}

void AgentPort::Serve(Driver& driver) {
  Accept();
  for (std::size_t index = 0; index < _clients.size();) {
    Client& client = *_clients[index];
    bool open = true;
    while (open) {
      const std::optional<std::string> command = client.Lines.Read(std::chrono::milliseconds(0));
      if (!command) break;
      open = SendAll(client.Socket, AnswerAgentCommand(driver, *command) + "\n");
    }
    if (!open || client.Lines.HasEnded()) {
      close(client.Socket);
      // The next client slides into this index, so it must not be advanced here.
      _clients.erase(_clients.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      ++index;
    }
  }
}

}  // namespace tessary
