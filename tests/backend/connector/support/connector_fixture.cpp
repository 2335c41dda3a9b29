/*
 * Runs a real executor against a loopback server in the same process. A POST of any path reaches
 * Serve, which decodes the envelope, records the call and then lets the script for that path
 * answer. Scripts and recorded calls are shared between the server's threads and the test, so both
 * are touched under the mutex.
 */
#include "backend/connector/support/connector_fixture.h"

#include "foundation/storage/file_persistence.h"

namespace tessary::orbell {

// The server is declared last in the class, so it starts after the mutex, scripts and calls that
// Serve uses and is destroyed before them. Its address is needed for the options, which Restart
// reads.
ConnectorTest::ConnectorTest()
    : server([this](httplib::Server& routes) {
        routes.Post(".*", std::bind_front(&ConnectorTest::Serve, this));
      }) {
  options = {.ApiUrl = server.Address("/api/"),
             .ApplicationKey = "app-key",
             .SharedKey = kKey,
             .SigningMixIn = "Mix123"};
  Restart();
  loop.On(LoopTiming::Update).Subscribe(owner, [this] { executor->Update(); });
}

void ConnectorTest::Restart() {
  // The executor holds a plain pointer to the store, so it has to go before the store is replaced.
  executor.reset();
  store = std::make_shared<FilePersistence>(directory.Path(), kKey);
  executor = std::make_unique<QueueExecutor>(options, store.get(), HttpExecutorFactory::Create());
}

void ConnectorTest::LogIn(std::int64_t userId) {
  // The user and session are set first, so that requests released by the two calls below find them
  // in place.
  executor->UserId = userId;
  executor->Session = "s3cret-" + std::to_string(userId);
  executor->QueuePersistedRequests();
  executor->QueueWaitingForLogin();
}

void ConnectorTest::On(const std::string& uri, Script script) {
  const std::lock_guard lock(_mutex);
  _scripts["/api/" + uri] = std::move(script);
}

ConnectorTest::Script ConnectorTest::Answer(std::string json, int status) {
  // Captures by copy because the script runs long after Answer has returned. The reply is encoded
  // with the vector that came with the call.
  return [=](const Call& call, httplib::Response& response) {
    response.status = status;
    response.body = BytesToText(EncodePayload(ParseJson(json), kKey, call.Vector));
  };
}

void ConnectorTest::HangUp(const Call&, httplib::Response& response) {
  // Announces 64 bytes, writes 4 and then returns false, which makes httplib drop the connection.
  response.set_content_provider(64, "application/json",
                                [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write("half", 4);
                                  return false;
                                });
}

std::vector<ConnectorTest::Call> ConnectorTest::Calls() {
  const std::lock_guard lock(_mutex);
  return _calls;
}

std::string ConnectorTest::Sent(std::string_view member) {
  std::string values;
  for (const Call& call : Calls()) {
    if (const Json* value = FindMember(call.Envelope, member))
      values += (values.empty() ? "" : " ") + WriteJson(*value);
  }
  return values;
}

void ConnectorTest::Serve(const httplib::Request& request, httplib::Response& response) {
  Call call{request.path, request.headers, ToBytes(request.body),
            FromHex(request.get_header_value(std::string(kVectorHeader)))};
  call.Envelope = DecodePayload(call.Body, kKey, call.Vector);
  call.Time = loop.RealTime();
  std::unique_lock lock(_mutex);
  _calls.push_back(call);
  // The script is copied and run after unlocking, so it may itself call On or Calls. For a path
  // without a script the lookup adds an empty one, which is skipped.
  const Script script = _scripts[request.path];
  lock.unlock();
  if (script) script(call, response);
}

}  // namespace tessary::orbell
