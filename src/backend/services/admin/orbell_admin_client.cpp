/*
 * Sends one HTTP request per call and hands back the answer's text. Get, Put and Post differ only
 * in the method and the body: they join the environment's base address with the endpoint and go on
 * to Call, which adds the headers, awaits the shared HTTP client and turns a failure into an
 * exception. One cancellation source serves the whole object.
 */
#include "backend/services/admin/orbell_admin_client.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/net/http_client.h"

namespace tessary::vantor {

OrbellAdminClient::OrbellAdminClient(
    const std::vector<std::pair<Environment, std::string>>& overrides) {
  for (const auto& [environment, url] : overrides)
    if (!_overrides.emplace(environment, url).second)
      throw std::invalid_argument(
          fmt::format("Two base addresses are given for environment {}", int(environment)));
}

Task<std::string> OrbellAdminClient::Get(Environment environment, std::string jwt,
                                         std::string endpoint) {
  // Plain concatenation: the base ends in a slash, so the endpoint begins without one.
  return Call("GET", GetEnvironmentUrl(environment) + endpoint, std::move(jwt), {});
}

Task<std::string> OrbellAdminClient::Put(Environment environment, std::string jwt,
                                         std::string endpoint, std::string jsonContent) {
  return Call("PUT", GetEnvironmentUrl(environment) + endpoint, std::move(jwt),
              std::move(jsonContent));
}

Task<std::string> OrbellAdminClient::Post(Environment environment, std::string jwt,
                                          std::string endpoint, std::string jsonContent) {
  return Call("POST", GetEnvironmentUrl(environment) + endpoint, std::move(jwt),
              std::move(jsonContent));
}

std::string OrbellAdminClient::GetEnvironmentUrl(Environment environment) const {
  if (_overrides.contains(environment)) return _overrides.at(environment);
  // The game server's own address, without the API's folder.
  const std::string api = VantorConfig{.Environment = environment}.GetServerUrl();
  // Cuts from the last "api/" on: in "game/api/" it is found at position 5, which leaves "game/".
  // Without a match rfind gives npos, and the address comes back whole.
  return api.substr(0, api.rfind("api/"));
}

Task<std::string> OrbellAdminClient::Call(std::string method, std::string url, std::string jwt,
                                          std::string jsonContent) {
  // Stops a call made after Dispose before its request is built.
  _cancellation.Token().ThrowIfCancellationRequested();
  HttpRequest request{
      .Method = method,
      .Address = url,
      .Headers = {{"Accept", "application/json"}, {"Authorization", "Bearer " + jwt}},
      .Body = ToBytes(jsonContent),
      .Cancellation = _cancellation.Token()};
  if (method != "GET") request.Headers.emplace_back("Content-Type", "application/json");

  const HttpResponse response = co_await IHttpClient::Shared().Send(std::move(request));
  if (response.IsNetworkError()) throw std::runtime_error(response.Error);
  // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and throws.
  if (response.Status / 100 != 2)
    throw std::runtime_error(fmt::format("The server answered with status {}", response.Status));
  co_return response.Text();
}

}  // namespace tessary::vantor
