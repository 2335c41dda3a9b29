// The links that open the game at a feature: the one that it was launched with, and the ones that a
// later launch hands to the running game through its data directory, as a phone hands a link that
// is opened while the game runs to the game instead of starting it twice.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/async/task.h"
#include "platform/core/events/event.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

class AppLinks final : public Owner {
 public:
  // A link is one line of printable text of at most this many bytes.
  static constexpr std::size_t kLongestLink = 2048;
  static bool IsAcceptable(std::string_view link);

  // Leaves the link in `inbox` for the game that watches it. Throws if it cannot be written.
  static void HandOver(const std::filesystem::path& inbox, std::string_view link);

  const std::string& LaunchLink() const { return _launchLink; }
  // An unacceptable link is dropped.
  void SetLaunchLink(std::string link);

  // From now on, each link that arrives in `inbox` is raised, oldest first, and removed.
  void Watch(std::filesystem::path inbox);
  // Reads the inbox at once; the watch does this twice a second.
  void Collect();

  // A link that opens the running game.
  Event<std::string> OnLinkOpened;

 private:
  Task<> Poll();

  std::string _launchLink;
  std::filesystem::path _inbox;
  bool _watching = false;
};

}  // namespace tessary
