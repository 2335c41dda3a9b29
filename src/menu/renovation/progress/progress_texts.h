// How the renovation's names and counts are shown.
#pragma once

#include <string>

namespace tessary {
class ProgressBar;
}

namespace tessary::menu {

// The server names destinations, locations and tasks by a term, or in plain words.
std::string ContentName(const std::string& name);

// "3/5", over a bar that fills to there. With no tasks at all it is full.
void ShowTaskProgress(ProgressBar& bar, int completed, int total);

}  // namespace tessary::menu
