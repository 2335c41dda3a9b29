/*
 * Turns paths into objects and waits for them by running frames. The waiting methods hand a
 * condition and a failure text to RunFramesUntil, which throws with the scene's name and the
 * tappable objects when time runs out. Find and Drag look once, at the present frame.
 */
#include "platform/engine/support/player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/files/install_paths.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

std::string Listed(const std::vector<FoundObject>& objects) {
  std::string list;
  for (const FoundObject& object : objects) list += "\n  " + object.Path;
  return list;
}

}  // namespace

FoundObject Player::Find(std::string_view path) const {
  const std::vector<FoundObject> found = Find(By::Path, path);
  if (found.size() == 1) return found.front();
  throw std::runtime_error(
      fmt::format("'{}' matches {} objects{}", path, found.size(), Listed(found)));
}

FoundObject Player::WaitFor(std::string_view path, Seconds limit) {
  RunFramesUntil([&] { return Sees(path); }, limit, fmt::format("'{}' did not appear", path));
  // Several matches are accepted here and the first is given, whereas Find by path alone throws
  // unless there is exactly one.
  return Find(By::Path, path).front();
}

void Player::WaitUntilGone(std::string_view path, Seconds limit) {
  RunFramesUntil([&] { return !Sees(path); }, limit, fmt::format("'{}' did not go", path));
}

void Player::Tap(std::string_view path, Seconds limit) {
  Vec2 centre{0};
  // Looks for a tappable control related to any match and notes its centre. No frame runs between
  // the successful look and the tap, so the noted point is still current.
  const auto isReachable = [&] {
    const std::vector<FoundObject> matches = Find(By::Path, path);
    if (matches.empty()) return false;
    for (const FoundObject& target : Tappable()) {
      for (const FoundObject& match : matches) {
        // The path may name the control, its label, or a widget around it.
        const bool isLabel =
            match.Object->IsWithin(*target.Object) && match.Area.Contains(target.Area.Center());
        if (!isLabel && !target.Object->IsWithin(*match.Object)) continue;
        centre = target.Area.Center();
        return true;
      }
    }
    return false;
  };
  RunFramesUntil(isReachable, limit, fmt::format("'{}' cannot be tapped", path));
  Tap(centre);
}

void Player::Drag(std::string_view from, std::string_view to, Seconds duration) {
  Swipe(Find(from).Area.Center(), Find(to).Area.Center(), duration);
}

std::filesystem::path Player::Snapshot(std::string_view name) const {
  const std::filesystem::path folder = InstallPaths::Root() / "screenshots";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / fmt::format("{}.png", name);
  Screenshot(file);
  return file;
}

void Player::RunFramesUntil(const std::function<bool()>& condition, Seconds limit,
                            std::string_view failure) {
  const MainLoop& loop = MainLoop::Current();
  // The condition is tested before the first frame and again before the deadline, so a limit of
  // zero still succeeds if it already holds. The continue leads to Advance, which runs the next
  // frame.
  for (const Seconds end = loop.RealTime() + limit; !condition(); Advance(0s)) {
    if (loop.RealTime() < end) continue;
    throw std::runtime_error(fmt::format("{} in scene '{}'. Tappable:{}", failure,
                                         World::Current().ActiveScene().Name(),
                                         Listed(Tappable())));
  }
}

}  // namespace tessary
