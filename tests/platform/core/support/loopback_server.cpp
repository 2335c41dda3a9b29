#include "platform/core/support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace tessary {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes)
    : _server(std::make_unique<httplib::Server>()) {
  addRoutes(*_server);
  _server->set_tcp_nodelay(true);
  // The default options would let the servers of parallel tests share a port.
  _server->set_socket_options([](int) {});
  _port = _server->bind_to_any_port("127.0.0.1");
  if (_port < 0) throw std::runtime_error("No loopback port is free");
  _listener = std::thread([this] { _server->listen_after_bind(); });
  // A server that has not begun to listen would not notice being stopped.
  while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  _server->stop();
  _listener.join();
}

std::string LoopbackServer::Address(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

}  // namespace tessary
