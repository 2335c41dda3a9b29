/*
 * Passes links between two runs of the game through files in an inbox directory. HandOver writes
 * one file for each link, and in the running game Watch starts a loop that calls Collect, which
 * reads the files in order, deletes them and raises their links. Both ends apply IsAcceptable, so
 * a file put there by other means is checked too.
 */
#include "platform/services/links/app_links.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/async/waits.h"
#include "platform/core/random/guid.h"

namespace tessary {
namespace {

constexpr Seconds kPollInterval = 0.5s;
constexpr std::string_view kExtension = ".link";

}  // namespace

bool AppLinks::IsAcceptable(std::string_view link) {
  // The bytes are taken as unsigned so that those of UTF-8 text, 0x80 and above, pass; line
  // breaks, tabs and other control characters do not.
  return !link.empty() && link.size() <= kLongestLink &&
         std::ranges::all_of(link, [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
}

void AppLinks::HandOver(const std::filesystem::path& inbox, std::string_view link) {
  if (!IsAcceptable(link)) throw std::invalid_argument("That is not a link the game can open");
  std::filesystem::create_directories(inbox);
  // The name orders the links by their arrival; the rename makes each appear whole.
  static int handedOver = 0;
  const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // Padding with zeros makes sorting by text match sorting by time. The counter parts links with
  // the same time in one process, the Guid those of different processes.
  const std::string name =
      fmt::format("{:020}-{:06}-{}", now.count(), ++handedOver, Guid::NewGuid().ToCompactString());
  // Collect passes over this extension, so it cannot pick up a half-written link.
  const auto partial = inbox / (name + ".part");
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << link;
    if (!file) throw std::runtime_error("Cannot write to " + inbox.string());
  }
  std::filesystem::rename(partial, inbox / (name + std::string(kExtension)));
}

void AppLinks::SetLaunchLink(std::string link) {
  // A refused link also clears the one set before.
  _launchLink = IsAcceptable(link) ? std::move(link) : std::string();
}

void AppLinks::Watch(std::filesystem::path inbox) {
  _inbox = std::move(inbox);
  // A second call only changes the directory, which the loop already running reads at its next
  // turn.
  if (!std::exchange(_watching, true)) Poll().Forget();
}

void AppLinks::Collect() {
  std::error_code error;
  if (_inbox.empty() || !std::filesystem::is_directory(_inbox, error)) return;
  std::vector<std::filesystem::path> arrived;
  for (const auto& entry : std::filesystem::directory_iterator(_inbox, error)) {
    if (entry.path().extension() == kExtension) arrived.push_back(entry.path());
  }
  std::ranges::sort(arrived);
  for (const auto& path : arrived) {
    std::string link;
    {
      std::ifstream file(path, std::ios::binary);
      std::copy_n(std::istreambuf_iterator<char>(file),
                  std::min<std::uintmax_t>(std::filesystem::file_size(path, error), kLongestLink),
                  std::back_inserter(link));
    }
    // Removed before it is raised, so a listener that calls Collect itself does not meet the same
    // link again.
    std::filesystem::remove(path, error);
    if (IsAcceptable(link)) OnLinkOpened.Raise(link);
  }
}

Task<> AppLinks::Poll() {
  while (true) {
    Collect();
    co_await Delay(kPollInterval);
  }
}

}  // namespace tessary
