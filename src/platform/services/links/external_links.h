// Opening an address outside the game, such as its store page.
#pragma once

#include <string>

namespace tessary::ExternalLinks {

// Nothing leaves the machine: a sheet names the address. As on a phone, the game loses focus until
// the player comes back.
void Open(const std::string& url);

}  // namespace tessary::ExternalLinks
