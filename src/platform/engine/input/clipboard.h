// The desktop's clipboard. A run without a window keeps the text to itself.
#pragma once

#include <string>

namespace tessary::Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace tessary::Clipboard
