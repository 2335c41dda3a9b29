// A log for following values through a screen, with a colour for each kind of thing:
//
//   Trace::Log(Trace::Object(*this) + " sent " + Trace::Value(amount));
#pragma once

#include <string>
#include <string_view>

#include "framework/quenby/utilities/hex_color.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary::quenby::Trace {

void Log(std::string_view message);

std::string Object(const SceneObject& object);
std::string Object(const Component& component);

struct Category {
  std::string_view Hex;

  std::string operator()(const DynamicValue& value) const {
    return ColorUtils::ApplyColor(value, Hex);
  }
};

inline constexpr Category Value{"#47D6CE"};
inline constexpr Category Input{"#C684C1"};
inline constexpr Category Output{"#84A3C6"};
inline constexpr Category Action{"#F0325f"};
inline constexpr Category Animation{"#F0AF32"};
inline constexpr Category Event{"#CCBD47"};
inline constexpr Category Screen{"#DB5ACC"};
inline constexpr Category Layer{"#F089E4"};
inline constexpr Category Model{"#FFE44D"};
inline constexpr Category Service{"#D2DE64"};

}  // namespace tessary::quenby::Trace
