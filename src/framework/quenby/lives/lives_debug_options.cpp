/*
 * Lets testers read and change the lives of one chosen family through the lives system's own
 * calls, so a change goes through the inventory. The drop-down's selection handler keeps `_family`
 * in step with the choice, and the getters and setters act on that family. With no families at the
 * start `_family` is empty: the getters give 0 or false and the setters do nothing.
 */
#include "framework/quenby/lives/lives_debug_options.h"

#include <algorithm>

#include "framework/quenby/lives/lives_system.h"

namespace tessary::quenby {

LivesDebugOptions::LivesDebugOptions(LivesSystem& livesSystem) : _livesSystem(livesSystem) {
  const auto names = _livesSystem.FamilyNames();
  if (!names.empty()) _family = names.front();
  FamilyChoice = DropDownData(names.empty() ? -1 : 0, names);
  FamilyChoice.OnOptionSelected.Subscribe(*this, [this](int index) {
    // The names are read again at each selection, so the index is checked against the current
    // list; an index outside it, such as -1, leaves the family as it was.
    const auto names = _livesSystem.FamilyNames();
    if (index >= 0 && index < static_cast<int>(names.size()))
      _family = names[static_cast<std::size_t>(index)];
  });
}

void LivesDebugOptions::DescribeOptions(Fields& f) {
  f("Family", FamilyChoice);
  f.Property("Lives", [this] { return Lives(); }, [this](int lives) { SetLives(lives); });
  f.Property(
      "Infinite", [this] { return Infinite(); }, [this](bool infinite) { SetInfinite(infinite); });
}

void LivesDebugOptions::SetFamily(const std::string& family) {
  const auto names = _livesSystem.FamilyNames();
  const auto found = std::ranges::find(names, family);
  // Moves the drop-down and leaves `_family` to the selection handler, so the page and the field
  // can't be set apart from each other here.
  if (found != names.end()) FamilyChoice.SetSelectedOption(static_cast<int>(found - names.begin()));
}

int LivesDebugOptions::Lives() const {
  return _family.empty() ? 0 : static_cast<int>(_livesSystem.GetLivesQuantity(_family));
}

void LivesDebugOptions::SetLives(int lives) {
  if (_family.empty()) return;
  // Going from 2 to 5 makes three AddLife calls; the second loop then reads the count afresh. The
  // counter moves by calls, not by results, so the loops end even if the inventory refuses.
  for (int current = Lives(); current < lives; ++current) _livesSystem.AddLife(_family);
  for (int current = Lives(); current > lives; --current) _livesSystem.SpendLife(_family);
}

bool LivesDebugOptions::Infinite() const {
  return !_family.empty() && _livesSystem.HasInfiniteLives(_family);
}

void LivesDebugOptions::SetInfinite(bool infinite) {
  // Leaving when the state already matches keeps a repeated switch-on from adding another item.
  if (_family.empty() || infinite == Infinite()) return;
  if (infinite) {
    _livesSystem.AddInfiniteLife(_family);
  } else {
    _livesSystem.RemoveInfiniteLife(_family);
  }
}

std::optional<ExtraSystemInfo> LivesDebugOptions::GetSystemInfo() {
  ExtraSystemInfo info{.Category = "Lives"};
  for (const std::string& family : _livesSystem.FamilyNames()) {
    // The entries read the system whenever they are called. The name is captured by copy, because
    // the list it comes from is gone after the loop.
    info.InfoEntries.push_back(
        {family + " lives count",
         [this, family] { return std::to_string(_livesSystem.GetLivesQuantity(family)); }, false});
    info.InfoEntries.push_back(
        {family + " is infinite",
         [this, family] { return _livesSystem.HasInfiniteLives(family) ? "true" : "false"; },
         false});
  }
  return info;
}

}  // namespace tessary::quenby
