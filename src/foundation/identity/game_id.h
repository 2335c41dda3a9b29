// The studio's other games, so that one can be recognised by its name or its package.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tessary {

class GameId {
 public:
  GameId() = default;

  static GameId Unknown() { return All().front(); }
  static std::span<const GameId> All();

  // Each gives Unknown() when nothing matches.
  // By name, ignoring case and spaces.
  static GameId ParseGameIdString(std::string_view gameIdString);
  // By Android package, ignoring case.
  static GameId ParseApplicationId(std::string_view applicationId);
  // By exact name.
  static GameId GetGameIdFromName(std::string_view name);

  std::string ToString() const { return std::string(_name); }
  std::string_view GetAbbreviation() const { return _abbreviation; }
  std::string_view GetIOSSchemeUrl() const { return _iOsSchemeUrl; }
  std::string_view GetIOSAppId() const { return _iOsAppId; }
  std::string_view GetAndroidAppId() const { return _androidAppId; }
  std::string_view GetAppId() const { return _androidAppId; }
  std::string_view GetAppIdOrScheme() const { return _androidAppId; }

  bool operator==(const GameId& other) const { return _name == other._name; }

 private:
  constexpr GameId(std::string_view name, std::string_view abbreviation,
                   std::string_view iOsSchemeUrl, std::string_view iOsAppId,
                   std::string_view androidAppId)
      : _name(name),
        _abbreviation(abbreviation),
        _iOsSchemeUrl(iOsSchemeUrl),
        _iOsAppId(iOsAppId),
        _androidAppId(androidAppId) {}

  std::string_view _name, _abbreviation, _iOsSchemeUrl, _iOsAppId, _androidAppId;
};

}  // namespace tessary
