// Names the nodes of a graph that a file left without an id: "PlaySound", "PlaySound2" and so on.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tessary::quenby::ActionIdGenerator {

// "Menu_PlaySoundAction_Old" gives "PlaySound".
std::string CreateIDFromActionName(std::string_view actionName);
std::string GenerateUniqueId(std::string_view actionName, const std::set<std::string>& existingIds);

}  // namespace tessary::quenby::ActionIdGenerator
