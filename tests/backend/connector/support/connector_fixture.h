// The base of the connector's tests: an executor over a real file store, and a scripted server on
// loopback that remembers what it was sent.
#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/connector/queue/queue_executor.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/loopback_server.h"
#include "platform/core/support/temp_directory.h"
#include "platform/core/time/virtual_clock.h"

namespace tessary::orbell {

class ConnectorTest : public LoopTest {
 protected:
  struct Call {
    std::string Path;
    httplib::Headers Headers;
    Bytes Body;
    Bytes Vector;
    Json Envelope;
    Seconds Time;
  };
  using Script = std::function<void(const Call&, httplib::Response&)>;

  static inline const Bytes kKey = Bytes(32, 0x5A);

  ConnectorTest();

  // A new store and executor over the same files, as after the process was killed.
  void Restart();
  void LogIn(std::int64_t userId = 7);

  // What the server does for "/api/" + uri. Without a script it answers 200 and no body.
  void On(const std::string& uri, Script script);
  static Script Answer(std::string json, int status = kStatusOk);
  // Breaks the connection in the middle of the answer.
  static void HangUp(const Call&, httplib::Response& response);

  std::vector<Call> Calls();
  // One member of every envelope received, as JSON text between spaces.
  std::string Sent(std::string_view member);

  VirtualClock clock;
  TempDirectory directory;
  ExecutorOptions options;
  std::shared_ptr<IPersistence> store;
  std::unique_ptr<QueueExecutor> executor;

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);

  std::mutex _mutex;
  std::map<std::string, Script> _scripts;
  std::vector<Call> _calls;

 protected:
  LoopbackServer server;
};

}  // namespace tessary::orbell
