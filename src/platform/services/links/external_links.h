// Opening an address outside the game, such as its store page.
#pragma once

#include <string>
#include <string_view>

namespace tessary::ExternalLinks {

// Nothing leaves the machine: a sheet names the address. As on a phone, the game loses focus until
// the player comes back.
void Open(const std::string& url);

// The same for a document of the game's own, such as its terms: the sheet shows the game's copy of
// it, the terms `titleTerm` and `bodyTerm` in the player's language, with the address beneath.
void OpenDocument(const std::string& url, std::string_view titleTerm, std::string_view bodyTerm);

}  // namespace tessary::ExternalLinks
