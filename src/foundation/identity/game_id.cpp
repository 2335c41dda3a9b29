/*
 * Looks games up in one fixed table by name or Android package. The three lookups differ only in
 * the test they pass to FirstOrUnknown, which returns a copy of the first match. A failed lookup
 * is not an error: it gives the table's first entry.
 */
#include "foundation/identity/game_id.h"

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

GameId FirstOrUnknown(auto matches) {
  const auto game = std::ranges::find_if(GameId::All(), matches);
  return game == GameId::All().end() ? GameId::Unknown() : *game;
}

}  // namespace

std::span<const GameId> GameId::All() {
  // The unknown entry must stay first, because Unknown() returns the front of this table. Static
  // storage keeps the returned span valid after the call.
  static constexpr GameId kAll[] = {
      {"Unknown", "UnKnown", "", "", ""},
      {"Inkmoth", "IM", "inkmoth://", "example.ios.inkmoth", "example.games.inkmoth"},
      {"Pebblewick", "PW", "pebblewick://", "example.ios.pebblewick", "example.games.pebblewick"},
      {"Glyphorchard", "GO", "glyphorchard://", "example.ios.glyphorchard",
       "example.games.glyphorchard"},
      {"Thimblerow", "TR", "thimblerow://", "example.ios.thimblerow", "example.games.thimblerow"},
      {"Lanternfold", "LF", "lanternfold://", "example.ios.lanternfold",
       "example.games.lanternfold"},
      {"Mossdial", "MD", "mossdial://", "example.ios.mossdial", "example.games.mossdial"},
      {"Vowelmere", "VM", "vowelmere://", "example.ios.vowelmere", "example.games.vowelmere"},
      {"Kitequill", "KQ", "kitequill://", "example.ios.kitequill", "example.games.kitequill"},
      {"Numbrook", "NB", "numbrook://", "example.ios.numbrook", "example.games.numbrook"},
  };
  return kAll;
}

GameId GameId::ParseGameIdString(std::string_view gameIdString) {
  // Spaces are taken out of the input only, so a name in the table must have none. "Ink Moth"
  // becomes "InkMoth", which matches "Inkmoth" without regard to case.
  const std::string name = ReplaceAll(gameIdString, " ", "");
  return FirstOrUnknown([&](const GameId& game) { return EqualsIgnoreCase(game._name, name); });
}

GameId GameId::ParseApplicationId(std::string_view applicationId) {
  return FirstOrUnknown(
      [&](const GameId& game) { return EqualsIgnoreCase(game._androidAppId, applicationId); });
}

GameId GameId::GetGameIdFromName(std::string_view name) {
  return FirstOrUnknown([&](const GameId& game) { return game._name == name; });
}

}  // namespace tessary
