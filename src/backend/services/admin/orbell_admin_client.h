// The server's administration interface, for development tools: plain JSON with a bearer token,
// apart from the game's queues. Calls may overlap, and any status but success fails them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/services/client/vantor_config.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/lifetime/owned.h"

namespace tessary::vantor {

class OrbellAdminClient final : public Owner, public IDisposable {
 public:
  // Base addresses, each ending in a slash, to use in place of the built-in ones; two for the
  // same environment are refused.
  explicit OrbellAdminClient(
      const std::vector<std::pair<Environment, std::string>>& overrides = {});

  // Each gives the answer's body.
  Task<std::string> Get(Environment environment, std::string jwt, std::string endpoint);
  Task<std::string> Put(Environment environment, std::string jwt, std::string endpoint,
                        std::string jsonContent);
  Task<std::string> Post(Environment environment, std::string jwt, std::string endpoint,
                         std::string jsonContent);

  std::string GetEnvironmentUrl(Environment environment) const;

  // Cancels the calls under way, and every later one.
  void Dispose() override { _cancellation.Cancel(); }

 private:
  Task<std::string> Call(std::string method, std::string url, std::string jwt,
                         std::string jsonContent);

  std::map<Environment, std::string> _overrides;
  CancellationSource _cancellation;
};

}  // namespace tessary::vantor
