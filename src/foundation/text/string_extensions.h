// Checks and conversions of addresses and translated texts.
#pragma once

#include <string>
#include <string_view>

namespace tessary::StringExtensions {

// Form escaping with "%20" for a space; fit for a cache file's name.
std::string Escape(std::string_view source);
bool IsValidEmail(std::string_view source);
// Whether it is an absolute HTTP or HTTPS address.
bool IsValidUri(std::string_view source);
// Numbers the "%d" and "%s" placeholders: "%s has %d" becomes "{0} has {1}".
std::string ConvertToIndexedFormat(std::string_view source);
// Narrow no-break spaces become ordinary no-break spaces.
std::string ConvertNbsp(std::string_view source);

}  // namespace tessary::StringExtensions
