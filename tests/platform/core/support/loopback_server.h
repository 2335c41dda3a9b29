// An HTTP server on a free loopback port, with whatever routes a test gives it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace tessary {

class LoopbackServer {
 public:
  // The handlers run on the server's threads.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes);
  ~LoopbackServer();

  std::string Address(std::string_view path = "/") const;

 private:
  std::unique_ptr<httplib::Server> _server;
  int _port;
  std::thread _listener;
};

}  // namespace tessary
