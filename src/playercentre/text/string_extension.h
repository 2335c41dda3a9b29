// The centre's small conversions and checks of text, and one of colour.
#pragma once

#include <string>
#include <string_view>
#include "platform/engine/math/color.h"

namespace tessary::playercentre {

namespace StringExtension {

// The help desk's HTML as rich text. Tags that it does not know stay.
std::string ConvertHtmlTags(std::string_view source);
// For a value in an address; a space becomes "%20".
std::string Escape(std::string_view source);
bool IsValidEmail(std::string_view source);
// Absolute, and HTTP or HTTPS.
bool IsValidUri(std::string_view source);
// "Terms & Privacy" becomes "terms_and_privacy".
std::string ApplyEventFormatting(std::string_view source);

}  // namespace StringExtension

// Brighter by that part of itself, or darker if it is negative, and opaque.
Color Luminance(Color color, float lum);

}  // namespace tessary::playercentre
