/*
 * Finds a key by name in a fixed table, where several names may share a key; an unknown or empty
 * name gives nothing.
 */
#include "platform/engine/input/input_event.h"

#include <algorithm>
#include <utility>

namespace tessary {

std::optional<Key> KeyFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"escape", Key::Escape}, {"enter", Key::Enter},   {"return", Key::Enter},
      {"space", Key::Space},   {"delete", Key::Delete}, {"backspace", Key::Backspace},
      {"left", Key::Left},     {"right", Key::Right},   {"home", Key::Home},
      {"end", Key::End},       {"paste", Key::Paste},   {"select_all", Key::SelectAll},
      {"f1", Key::F1},
  };
  // Folds ASCII letters only, and only in the caller's name, so names in the table must be lower
  // case.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (const auto& [keyName, key] : kKeys) {
    if (std::ranges::equal(name, keyName, {}, lower)) return key;
  }
  return std::nullopt;
}

}  // namespace tessary
