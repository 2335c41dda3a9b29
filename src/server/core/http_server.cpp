/*
 * Serves HTTP over epoll with one loop thread and several workers. The loop reads bytes into In,
 * and Parse turns a whole request into a job; a worker runs the handler and queues the answer in
 * _done; the eventfd _wake then brings the loop to Finish and Flush, which send it. Connections
 * belong to the loop thread, so they need no lock, while _jobs and _done are shared under _mutex.
 * Workers name a connection by its id, so an answer for one that has closed is dropped. A
 * connection has one request under way at a time, which keeps its answers in order.
 */
#include "server/core/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/core/text/strings.h"
#include "platform/core/text/url.h"

namespace tessary::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 1024;
// Both the longest wait in epoll_wait and the least time between two sweeps for late connections,
// so deadlines are enforced even when no socket stirs.
constexpr std::chrono::milliseconds kSweepEvery{250};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for the negative values that a plain
  // char may hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Gives a view into `text`, so the text must outlive the result.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string_view Reason(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 415:
      return "Unsupported Media Type";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      // Clients go by the number, so a status not listed here still makes a valid status line.
      return "Status";
  }
}

// Content-Length counts the bytes of Body as they are sent, so a body with a ContentEncoding must
// already be encoded. The length is what lets a client find the end of the answer on a connection
// that stays open.
std::string Serialise(const HttpAnswer& answer, bool closeAfter) {
  std::string head =
      fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n", answer.Status,
                  Reason(answer.Status), answer.ContentType, answer.Body.size());
  if (!answer.ContentEncoding.empty())
    head +=
        fmt::format("Content-Encoding: {}\r\nVary: Accept-Encoding\r\n", answer.ContentEncoding);
  head += closeAfter ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
  return head + answer.Body;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
  std::map<std::string, std::string> values;
  for (const std::string& pair : Split(query, "&")) {
    if (pair.empty()) continue;
    const auto equals = pair.find('=');
    // Names and values are unescaped only after the split, so an escaped "&" or "=" stays inside
    // its value. The first "=" divides: "a=b=c" gives a the value "b=c", and "a" alone gives it an
    // empty one. emplace keeps the first of two equal names, so "a=1&a=2" gives 1.
    values.emplace(UnescapeForm(pair.substr(0, equals)),
                   equals == pair.npos ? "" : UnescapeForm(pair.substr(equals + 1)));
  }
  return values;
}

// The parameter `name` of a header's value, as `boundary` of "multipart/form-data; boundary=x".
std::string ParameterOf(std::string_view value, std::string_view name) {
  for (const std::string& part : Split(value, ";")) {
    const std::string_view trimmed = Trim(part);
    const auto equals = trimmed.find('=');
    // `name` must be given in lower case, since only the header's side is lowered. A piece without
    // "=", such as "form-data", is passed over.
    if (equals == trimmed.npos || Lower(Trim(trimmed.substr(0, equals))) != name) continue;
    std::string_view found = Trim(trimmed.substr(equals + 1));
    if (found.size() >= 2 && found.front() == '"' && found.back() == '"')
      found = found.substr(1, found.size() - 2);
    return std::string(found);
  }
  return {};
}

// Walks from delimiter to delimiter and adds each named part. With boundary x, a part headed by
// name="a" and holding 1, followed by "\r\n--x--", stores a = "1"; the "--" after the second
// delimiter then ends the walk. A body that is cut short keeps the parts that were whole, and a
// later part replaces an earlier one of the same name.
void AddParts(std::string_view body, std::string_view boundary,
              std::map<std::string, std::string>& fields) {
  const std::string delimiter = "--" + std::string(boundary);
  std::size_t at = body.find(delimiter);
  while (at != body.npos) {
    at += delimiter.size();
    if (body.substr(at, 2) != "\r\n") return;  // "--" ends the last part.
    // Searched from the line break after the delimiter, so a part without any headers is found
    // too: headEnd then equals `at` and the head is empty.
    const std::size_t headEnd = body.find("\r\n\r\n", at);
    if (headEnd == body.npos) return;
    std::string name;
    const std::string_view head = headEnd > at ? body.substr(at + 2, headEnd - at - 2) : "";
    for (const std::string& line : Split(head, "\r\n")) {
      const auto colon = line.find(':');
      if (colon != line.npos &&
          Lower(Trim(std::string_view(line).substr(0, colon))) == "content-disposition")
        name = ParameterOf(std::string_view(line).substr(colon + 1), "name");
    }
    const std::size_t content = headEnd + 4;
    // The line break before a delimiter belongs to the delimiter, so it is not part of the value.
    const std::size_t end = body.find("\r\n" + delimiter, content);
    if (end == body.npos) return;
    if (!name.empty())
      fields.insert_or_assign(name, std::string(body.substr(content, end - content)));
    // Steps over that line break only, to stand on the delimiter as the top of the loop expects.
    at = end + 2;
  }
}

}  // namespace

std::map<std::string, std::string> HttpRequest::FormFields() const {
  // Starts from the query, so that a body field of the same name replaces the query's.
  std::map<std::string, std::string> fields = Query;
  const std::string type = Header("content-type");
  const std::string kind = Lower(Trim(std::string_view(type).substr(0, type.find(';'))));
  if (kind == "application/x-www-form-urlencoded") {
    for (auto& [name, value] : ParseQuery(Body)) fields.insert_or_assign(name, std::move(value));
  } else if (kind == "multipart/form-data") {
    // Taken from `type`, not from the lowered `kind`, because the case of a boundary counts.
    if (const std::string boundary = ParameterOf(type, "boundary"); !boundary.empty())
      AddParts(Body, boundary, fields);
  }
  return fields;
}

std::string HttpRequest::Header(std::string_view lowerCaseName) const {
  const auto found = Headers.find(std::string(lowerCaseName));
  return found == Headers.end() ? "" : found->second;
}

bool HttpRequest::AcceptsGzip() const {
  for (const std::string& coding : Split(Header("accept-encoding"), ",")) {
    const std::string_view name = Trim(std::string_view(coding).substr(0, coding.find(';')));
    if (Lower(name) == "gzip" && coding.find("q=0") == coding.npos) return true;
  }
  return false;
}

std::optional<int> HttpServer::Listen(const std::string& address, int port) {
  sockaddr_in place{};
  place.sin_family = AF_INET;
  place.sin_port = htons(static_cast<std::uint16_t>(port));
  // Only a numeric address passes; a host name is an error, unlike a failed bind, which gives
  // nothing.
  if (inet_pton(AF_INET, address.c_str(), &place.sin_addr) != 1) {
    throw std::runtime_error(fmt::format("\"{}\" is not an IPv4 address", address));
  }
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener < 0) throw std::runtime_error("Cannot make a socket");
  // Without SO_REUSEPORT, so that a second server cannot share the port.
  const int on = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0 ||
      listen(listener, kBacklog) != 0) {
    close(listener);
    return std::nullopt;
  }
  return listener;
}

// Tells the port that the system chose when Listen was given 0.
int HttpServer::PortOf(int socket) {
  sockaddr_in place{};
  socklen_t size = sizeof place;
  getsockname(socket, reinterpret_cast<sockaddr*>(&place), &size);
  return ntohs(place.sin_port);
}

HttpServer::HttpServer(int listener, HttpOptions options, Handler handler)
    : _options(options),
      _handler(std::move(handler)),
      _listener(listener),
      _poll(epoll_create1(EPOLL_CLOEXEC)),
      _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (_poll < 0 || _wake < 0) throw std::runtime_error("Cannot wait on sockets");
  // The id 0 stands for the listener and the highest 64-bit number for _wake. Connections count up
  // from 1, so the three kinds of event cannot be confused.
  epoll_event listening{.events = EPOLLIN, .data = {.u64 = 0}};
  epoll_ctl(_poll, EPOLL_CTL_ADD, _listener, &listening);
  epoll_event waking{.events = EPOLLIN, .data = {.u64 = ~std::uint64_t(0)}};
  epoll_ctl(_poll, EPOLL_CTL_ADD, _wake, &waking);
  for (int i = 0; i < std::max(1, _options.Workers); ++i) _workers.emplace_back([this] { Work(); });
  _loop = std::thread([this] { Loop(); });
}

HttpServer::~HttpServer() {
  {
    // Under the lock, so that a worker between its look at the jobs and its wait cannot miss it.
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  // Brings the loop out of epoll_wait at once instead of at its next timeout. Jobs that no worker
  // has begun are dropped, while a handler that is running is waited for.
  Wake();
  _jobReady.notify_all();
  _loop.join();
  for (std::thread& worker : _workers) worker.join();
  for (const auto& [id, connection] : _connections) close(connection.Descriptor);
  close(_listener);
  close(_poll);
  // Closed after the joins, because a worker that finishes its last job still writes to _wake.
  close(_wake);
}

void HttpServer::Wake() {
  const std::uint64_t one = 1;
  // Adds one to the eventfd's counter, so several wakes before a read merge into one. The result
  // can be ignored: if the counter is too full to add to, it is readable already and the loop will
  // wake.
  [[maybe_unused]] const auto written = write(_wake, &one, sizeof one);
}

void HttpServer::Work() {
  while (true) {
    std::unique_lock lock(_mutex);
    _jobReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    if (_stopping) return;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // The handler runs without the lock, or the workers would take turns and the loop would stall
    // whenever it queued a job.
    lock.unlock();

    HttpAnswer answer;
    try {
      answer = _handler(job.Request);
    } catch (const std::exception&) {
      // The exception's own text stays out of the answer.
      answer = {.Status = 500, .Body = "The server failed"};
    }
    lock.lock();
    _done.push_back({job.Connection, std::move(answer), job.CloseAfter});
    lock.unlock();
    Wake();
  }
}

void HttpServer::Loop() {
  std::vector<epoll_event> events(256);
  Clock::time_point lastSweep = Clock::now();
  while (!_stopping) {
    const int count = epoll_wait(_poll, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kSweepEvery.count()));
    for (int i = 0; i < count; ++i) {
      const std::uint64_t id = events[i].data.u64;
      if (id == 0) {
        Accept();
      } else if (id == ~std::uint64_t(0)) {
        std::uint64_t ignored;
        // The counter is cleared before the answers are taken. The other way round, an answer
        // queued between the two steps would have its wake swallowed and would wait for some later
        // one.
        [[maybe_unused]] const auto read = ::read(_wake, &ignored, sizeof ignored);
        std::vector<Done> done;
        {
          const std::lock_guard lock(_mutex);
          // Swapped out so that Finish, which writes to sockets, runs without the lock.
          done.swap(_done);
        }
        for (Done& finished : done) Finish(std::move(finished));
      } else if (const auto found = _connections.find(id); found != _connections.end()) {
        Connection& connection = found->second;
        if (events[i].events & (EPOLLERR | EPOLLHUP)) {
          Close(id);
        } else if (events[i].events & EPOLLOUT) {
          Flush(connection);
        } else if (events[i].events & (EPOLLIN | EPOLLRDHUP)) {
          Read(connection);
        }
      }
    }

    const Clock::time_point now = Clock::now();
    if (now - lastSweep < kSweepEvery) continue;
    lastSweep = now;
    // Gathered first, because Close erases from the map that is being walked. A connection whose
    // request is with a worker is spared: its deadline was set for reading, not for the handler.
    std::vector<std::uint64_t> late;
    for (const auto& [id, connection] : _connections) {
      if (!connection.Handling && connection.Deadline < now) late.push_back(id);
    }
    for (const std::uint64_t id : late) Close(id);
  }
}

void HttpServer::Accept() {
  while (true) {
    const int descriptor = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (descriptor < 0) {
      // Out of descriptors: the connection waits in the backlog until one is closed.
      if (errno == EMFILE || errno == ENFILE) {
        epoll_event listening{.events = EPOLLIN, .data = {.u64 = 0}};
        epoll_ctl(_poll, EPOLL_CTL_DEL, _listener, &listening);
        // Ids only rise and the map is sorted by them, so the first entry is the connection that
        // has been open longest.
        if (!_connections.empty()) Close(_connections.begin()->first);
        epoll_ctl(_poll, EPOLL_CTL_ADD, _listener, &listening);
      }
      return;
    }
    // Beyond the limit a connection is accepted and closed at once without an answer, so that it
    // does not linger in the backlog.
    if (std::ssize(_connections) >= _options.MostConnections) {
      close(descriptor);
      continue;
    }
    const int on = 1;
    // Sends small answers at once, rather than letting the system hold them back to join them with
    // later data.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::uint64_t id = _nextId++;
    Connection& connection = _connections[id];
    connection.Descriptor = descriptor;
    connection.Id = id;
    connection.Deadline = Clock::now() + _options.IdleTimeout;
    _byDescriptor[descriptor] = id;
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = id}};
    epoll_ctl(_poll, EPOLL_CTL_ADD, descriptor, &event);
  }
}

// Reads until the socket has no more, then parses once. The end of the stream closes the
// connection even if a worker still has its request.
void HttpServer::Read(Connection& connection) {
  char chunk[16384];
  // By default 16384 + 2097152 = 2113536 bytes. Requests sent ahead, behind the first, count
  // towards it too.
  const std::size_t most = _options.LargestHead + _options.LargestBody;
  while (true) {
    const ssize_t size = recv(connection.Descriptor, chunk, sizeof chunk, 0);
    if (size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
      return Close(connection.Id);
    }
    if (size < 0) break;
    // Set by the first byte only: later bytes do not move it, so a client that trickles its
    // request still runs out of time.
    if (connection.In.empty()) connection.Deadline = Clock::now() + _options.ReadTimeout;
    connection.In.append(chunk, static_cast<std::size_t>(size));
    if (connection.In.size() > most) return Refuse(connection, 413);
  }
  Parse(connection);
}

bool HttpServer::Parse(Connection& connection) {
  // Later requests stay in In until the present answer has gone; Flush calls back here for them.
  if (connection.Handling || !connection.Out.empty()) return true;
  std::string& in = connection.In;
  const std::size_t headEnd = in.find("\r\n\r\n");
  if (headEnd == in.npos) {
    // Without this a head that never ends could grow up to the limit of the body.
    if (in.size() > _options.LargestHead) Refuse(connection, 431);
    return true;
  }
  if (headEnd > _options.LargestHead) {
    Refuse(connection, 431);
    return false;
  }

  HttpRequest request;
  const std::vector<std::string> lines = Split(std::string_view(in).substr(0, headEnd), "\r\n");
  const std::vector<std::string> first = Split(lines.front(), " ");
  // Takes a line such as "GET /a?b=1 HTTP/1.1": three pieces, with a target that begins with "/".
  // A full URL or "*" as the target is refused.
  if (first.size() != 3 || !first[2].starts_with("HTTP/1.") || first[1].empty() ||
      first[1][0] != '/') {
    Refuse(connection, 400);
    return false;
  }
  request.Method = first[0];
  const std::string& target = first[1];
  const auto question = target.find('?');
  // Split at the "?" before unescaping, so an escaped "?" remains part of the path.
  request.Path = UnescapeUrl(std::string_view(target).substr(0, question));
  if (question != target.npos)
    request.Query = ParseQuery(std::string_view(target).substr(question + 1));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto colon = lines[i].find(':');
    if (colon == std::string::npos || colon == 0) {
      Refuse(connection, 400);
      return false;
    }
    std::string name = Lower(std::string_view(lines[i]).substr(0, colon));
    std::string value(Trim(std::string_view(lines[i]).substr(colon + 1)));
    auto [place, added] = request.Headers.emplace(std::move(name), value);
    // Repeated headers are joined with commas. Two Content-Length headers of 5 become "5,5", which
    // the check for digits below refuses.
    if (!added) place->second += "," + value;
  }

  // Bodies are bounded by their stated length; one that is sent in chunks or packed is refused.
  if (request.Headers.contains("transfer-encoding")) {
    Refuse(connection, 411);
    return false;
  }
  if (request.Headers.contains("content-encoding")) {
    Refuse(connection, 415);
    return false;
  }
  std::size_t length = 0;
  if (request.Headers.contains("content-length")) {
    const std::string& stated = request.Headers["content-length"];
    // At most 11 digits, so the number fits 64 bits and stoull cannot throw.
    const bool digits = !stated.empty() && stated.size() < 12 &&
                        stated.find_first_not_of("0123456789") == stated.npos;
    if (!digits) {
      Refuse(connection, 400);
      return false;
    }
    length = std::stoull(stated);
  }
  // Without a stated length a request has no body.
  if (length > _options.LargestBody) {
    Refuse(connection, 413);
    return false;
  }
  // The 4 is the blank line that ends the head: with headEnd 40 and a body of 10, the request is
  // whole at 54 bytes. Until then nothing is removed from In, and the head is parsed afresh when
  // more bytes come.
  if (in.size() < headEnd + 4 + length) {
    if (!connection.Continued && Lower(request.Header("expect")) == "100-continue") {
      // Set before Flush, which calls Parse again once the interim answer is sent; otherwise it
      // would be sent over and over.
      connection.Continued = true;
      connection.Out = "HTTP/1.1 100 Continue\r\n\r\n";
      Flush(connection);
    }
    return true;
  }
  request.Body = in.substr(headEnd + 4, length);
  // What is left is the start of the next request, if the client sent one ahead.
  in.erase(0, headEnd + 4 + length);
  connection.Continued = false;

  const std::string connectionHeader = Lower(request.Header("connection"));
  // HTTP/1.0 closes unless keep-alive is asked for; later versions stay open unless close is.
  const bool closeAfter =
      first[2] == "HTTP/1.0" ? connectionHeader != "keep-alive" : connectionHeader == "close";
  connection.Handling = true;
  // Stops listening for input while the worker has the request, so further bytes wait in the
  // socket instead of piling up in In. A hang-up is still reported.
  Watch(connection, EPOLLRDHUP);
  {
    const std::lock_guard lock(_mutex);
    _jobs.push_back({connection.Id, std::move(request), closeAfter});
  }
  _jobReady.notify_one();
  return true;
}

void HttpServer::Finish(Done done) {
  const auto found = _connections.find(done.Connection);
  // The connection closed while the handler ran.
  if (found == _connections.end()) return;
  Connection& connection = found->second;
  connection.Handling = false;
  if (done.Answer.Break) return Close(connection.Id);
  connection.Out += Serialise(done.Answer, done.CloseAfter);
  connection.CloseAfterWrite = done.CloseAfter;
  connection.Deadline = Clock::now() + _options.WriteTimeout;
  Flush(connection);
}

// Sends what Out holds from Sent on; if the socket is full, it waits for EPOLLOUT, and the loop
// calls it again to go on from there. The connection may be closed and erased in here, so a caller
// must not touch it afterwards; the same holds for Refuse and Parse.
void HttpServer::Flush(Connection& connection) {
  while (connection.Sent < connection.Out.size()) {
    // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE,
    // which would by default end the process.
    const ssize_t sent = send(connection.Descriptor, connection.Out.data() + connection.Sent,
                              connection.Out.size() - connection.Sent, MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return Watch(connection, EPOLLOUT | EPOLLRDHUP);
    }
    if (sent < 0 && errno != EINTR) return Close(connection.Id);
    if (sent > 0) connection.Sent += static_cast<std::size_t>(sent);
  }
  connection.Out.clear();
  connection.Sent = 0;
  if (connection.CloseAfterWrite) return Close(connection.Id);
  if (connection.Handling) return;
  // Bytes already in In belong to the next request, so it gets the time for reading, not the
  // longer idle time.
  connection.Deadline =
      Clock::now() + (connection.In.empty() ? _options.IdleTimeout : _options.ReadTimeout);
  // Must come before Parse: if that starts a request it narrows the watch, and this line would
  // widen it again.
  Watch(connection, EPOLLIN | EPOLLRDHUP);
  // A request may have come whole behind the last one.
  Parse(connection);
}

void HttpServer::Refuse(Connection& connection, int status) {
  // After a refusal there is no telling where the next request begins, so the input is dropped and
  // the connection closes once the answer is sent.
  connection.In.clear();
  connection.Out += Serialise({.Status = status, .Body = std::string(Reason(status))}, true);
  connection.CloseAfterWrite = true;
  connection.Deadline = Clock::now() + _options.WriteTimeout;
  Flush(connection);
}

// An id that is already gone is ignored, so closing twice does no harm.
void HttpServer::Close(std::uint64_t id) {
  const auto found = _connections.find(id);
  if (found == _connections.end()) return;
  epoll_ctl(_poll, EPOLL_CTL_DEL, found->second.Descriptor, nullptr);
  close(found->second.Descriptor);
  _byDescriptor.erase(found->second.Descriptor);
  _connections.erase(found);
}

void HttpServer::Watch(const Connection& connection, std::uint32_t events) {
  // EPOLL_CTL_MOD replaces the id along with the events, so both are given each time.
  epoll_event event{.events = events, .data = {.u64 = connection.Id}};
  epoll_ctl(_poll, EPOLL_CTL_MOD, connection.Descriptor, &event);
}

}  // namespace tessary::server
