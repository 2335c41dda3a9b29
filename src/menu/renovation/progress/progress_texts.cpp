/*
 * Turns the server's names into text for the player, and task counts into a bar with its label.
 */
#include "menu/renovation/progress/progress_texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/ui/components/progress_bar.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {

std::string ContentName(const std::string& name) {
  const std::string* translated = Terms::Current().Find(name);
  return translated ? *translated : name;
}

// 3 of 5 fills the bar to 0.6; a count of 6 of 5 is labelled "5/5". The test on total avoids a
// division by zero.
void ShowTaskProgress(ProgressBar& bar, int completed, int total) {
  const float fraction = total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 1;
  bar.AnimateProgress(fraction, fmt::format("{}/{}", std::clamp(completed, 0, total), total))
      .Forget();
}

}  // namespace tessary::menu
