// Where the economy's definitions come from, and the error for one that is missing or wrong.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/events/event.h"

namespace tessary::economy {

class ConfigurationException : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Something that carries JSON for the game's own use.
class IConfigurable {
 public:
  virtual ~IConfigurable() = default;
  virtual const std::string& Config() const = 0;
  bool HasConfig() const { return !Config().empty(); }
};

template <class Definition>
class IConfiguration {
 public:
  virtual ~IConfiguration() = default;
  // The source may replace the list at any time, and then raises Changed.
  virtual const std::vector<Definition>& Data() const = 0;

  Event<> Changed;
};

}  // namespace tessary::economy
