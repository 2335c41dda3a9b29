// HTTP/1.1 for the server: one thread waits on every connection, and only whole requests reach the
// workers, so that a client that is slow, silent or half-open holds no worker. Connections are kept
// alive between requests, and closed when a request, an answer or an idle wait takes too long.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tessary::server {

struct HttpRequest {
  std::string Method;
  std::string Path;  // Unescaped, from its "/".
  std::map<std::string, std::string> Query;
  std::map<std::string, std::string> Headers;  // Their names in lower case.
  std::string Body;

  // Empty if it is absent.
  std::string Header(std::string_view lowerCaseName) const;
  // Whether the client takes a gzip body.
  bool AcceptsGzip() const;
  // The fields of a posted form, by name: those of the query, and then those of a body that is
  // URL-encoded or in parts ("multipart/form-data"), whose files are fields too.
  std::map<std::string, std::string> FormFields() const;
};

struct HttpAnswer {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain";
  std::string ContentEncoding;
  bool Break = false;  // The connection is closed without an answer.
};

struct HttpOptions {
  int Workers = 4;
  std::size_t LargestBody = 2 << 20;
  std::size_t LargestHead = 16 << 10;
  // From the first byte of a request to its last.
  std::chrono::milliseconds ReadTimeout = std::chrono::seconds(10);
  // From the answer's first byte to its last.
  std::chrono::milliseconds WriteTimeout = std::chrono::seconds(10);
  // Between requests.
  std::chrono::milliseconds IdleTimeout = std::chrono::seconds(60);
  int MostConnections = 4096;
};

class HttpServer {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;

  // A socket listening on `address` and `port` (0: any free one), with room for hundreds of
  // connections that wait to be accepted; nothing if the port is taken.
  static std::optional<int> Listen(const std::string& address, int port);
  static int PortOf(int socket);

  // Serves the listening socket, which it then owns, until this is destroyed. `handler` runs on
  // the workers, several at a time.
  HttpServer(int listener, HttpOptions options, Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

 private:
  struct Connection {
    int Descriptor;
    std::uint64_t Id;
    std::string In;
    std::string Out;
    std::size_t Sent = 0;
    bool Handling = false;
    bool CloseAfterWrite = false;
    bool Continued = false;  // "100 Continue" was sent for the request under way.
    std::chrono::steady_clock::time_point Deadline;
  };
  struct Job {
    std::uint64_t Connection;
    HttpRequest Request;
    bool CloseAfter;
  };
  struct Done {
    std::uint64_t Connection;
    HttpAnswer Answer;
    bool CloseAfter;
  };

  void Loop();
  void Work();
  void Accept();
  void Read(Connection& connection);
  // Starts the next request that the connection holds whole, if any; false if it was closed.
  bool Parse(Connection& connection);
  void Finish(Done done);
  void Flush(Connection& connection);
  void Refuse(Connection& connection, int status);
  void Close(std::uint64_t id);
  void Watch(const Connection& connection, std::uint32_t events);
  void Wake();

  const HttpOptions _options;
  const Handler _handler;
  const int _listener;
  const int _poll;
  const int _wake;
  std::atomic<bool> _stopping = false;

  std::map<std::uint64_t, Connection> _connections;
  std::map<int, std::uint64_t> _byDescriptor;
  std::uint64_t _nextId = 1;

  std::mutex _mutex;
  std::condition_variable _jobReady;
  std::deque<Job> _jobs;
  std::vector<Done> _done;

  std::vector<std::thread> _workers;
  std::thread _loop;
};

}  // namespace tessary::server
