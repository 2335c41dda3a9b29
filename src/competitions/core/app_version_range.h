// Application versions of up to four numeric parts, and the inclusive range of those that may take
// part in a competition. A part left out orders before 0, so 1.2.3 is lower than 1.2.3.0.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessary::competitions {

class AppVersion {
 public:
  AppVersion() = default;
  AppVersion(int major, int minor, int build = -1, int revision = -1)
      : _parts{major, minor, build, revision} {}
  // Two to four dot-separated non-negative numbers; throws std::invalid_argument otherwise.
  static AppVersion Parse(std::string_view text);

  std::string ToString() const;
  auto operator<=>(const AppVersion&) const = default;

 private:
  std::array<int, 4> _parts{0, 0, -1, -1};
};

class AppVersionRange {
 public:
  AppVersionRange(AppVersion min, AppVersion max) : _min(min), _max(max) {}
  static AppVersionRange MaxRange();
  bool IsInRange(const AppVersion& version) const { return _min <= version && version <= _max; }
  const AppVersion& Min() const { return _min; }
  const AppVersion& Max() const { return _max; }
  std::string ToString() const;

 private:
  AppVersion _min;
  AppVersion _max;
};

}  // namespace tessary::competitions
