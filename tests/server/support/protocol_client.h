// Speaks the game's protocol to a server as a test or a measurement needs: each request signed and
// encrypted as the game does it, over one connection that is kept alive.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <string>

#include "backend/connector/records/user_records.h"
#include "platform/core/data/json.h"

namespace tessary::server {

class ProtocolClient {
 public:
  // `address` as "http://127.0.0.1:PORT".
  explicit ProtocolClient(const std::string& address, std::string deviceId = "");

  // The decoded answer, an error's too; null if the HTTP answer is not one of the game's.
  Json Post(const std::string& uri, JsonObject envelope);

  // As the player who logged in last, if any.
  template <class Request>
  Json Send(Request request) {
    request.UserId = UserId;
    request.Session = Session;
    return Post(std::string(Request::kApi.Uri), ToJson(request).as_object());
  }

  // Each keeps the account's id and session when it succeeds.
  Json Register(const std::string& name, const std::string& password);
  Json Login(const std::string& name, const std::string& password);

  // The status of the last HTTP answer; 0 when none came.
  int LastStatus = 0;
  std::int64_t UserId = 0;
  std::string Session;
  std::string DeviceId;

 private:
  void Keep(const Json& answer);

  httplib::Client _http;
};

// The error message of an answer, or "" for a success.
std::string ErrorOf(const Json& answer);

}  // namespace tessary::server
