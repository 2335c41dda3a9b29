/*
 * Damages one place in a JSON text. MutateJson parses the text, gathers pointers to its nodes,
 * changes one of them and writes the tree back; text that does not parse is damaged as bytes
 * instead. Nudge calls MutateJson again for strings that start with a brace, which carries the
 * damage into nested JSON.
 */
#include "fuzz/json_mutator.h"

#include <optional>
#include <vector>

#include "platform/core/data/json.h"

namespace tessary {
namespace {

const Json& AwkwardValue(Random& random) {
  static const Json values = ParseJson(R"([null, true, false, 0, 1, -1, 2, 0.5, 255, 1000,
      2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 1e30, -1e30,
      "", " ", "0", "-1", "ñ", "\u0000", "{", "{0}", "../..", "';--", "9999-12-31T23:59:59Z",
      "0001-01-01T00:00:00Z", [], [null], [{}], [[]], {}])");
  return random.Pick(values.as_array());
}

std::optional<Json> TryParse(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::string MutateBytes(std::string text, Random& random) {
  if (text.empty()) return "{}";
  const size_t at = random.Index(text.size());
  switch (random.Range(0, 3)) {
    case 0:
      return text.substr(0, at);
    case 1:
      return text.erase(at, 1);
    default:
      return text.insert(at, 1, static_cast<char>(random.Range(1, 256)));
  }
}

// Lists a parent before its children: {"a":[1,2]} gives the object, the array, 1 and 2. The
// pointers hold only until a container changes, so one collection serves one change.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
  nodes.push_back(&node);
  if (auto* list = node.if_array()) {
    for (Json& element : *list) CollectNodes(element, nodes);
  } else if (auto* object = node.if_object()) {
    for (auto& member : *object) CollectNodes(member.value(), nodes);
  }
}

// A small change that keeps the node's type. False where there is none.
bool Nudge(Json& node, Random& random) {
  if (const auto* number = node.if_int64()) {
    // Added as unsigned, because signed overflow is undefined: the largest int64 plus 1 wraps to
    // the smallest.
    node = static_cast<int64_t>(static_cast<uint64_t>(*number) + random.Range(-3, 4));
  } else if (const auto* flag = node.if_bool()) {
    node = !*flag;
  } else if (const auto* text = node.if_string()) {
    node = text->starts_with('{') ? MutateJson(*text, random)
                                  : MutateBytes(std::string(*text), random);
  } else if (auto* list = node.if_array(); list && !list->empty()) {
    const auto element = list->begin() + random.Index(list->size());
    random.Chance(0.5) ? list->erase(element) : list->insert(element, Json(*element));
  } else if (auto* object = node.if_object(); object && !object->empty()) {
    object->erase(object->begin() + random.Index(object->size()));
  } else {
    // Null, a fraction, an empty array and an empty object end here, and the caller replaces them.
    return false;
  }
  return true;
}

}  // namespace

std::string MutateJson(std::string_view text, Random& random) {
  std::optional<Json> root = TryParse(text);
  if (!root || random.Chance(0.03)) return MutateBytes(std::string(text), random);

  std::vector<Json*> nodes;
  CollectNodes(*root, nodes);
  Json& node = *random.Pick(nodes);
  // Of 1000 changes about 100 copy another node, 405 take an awkward value and 495 try Nudge
  // first.
  if (random.Chance(0.1)) {
    // Copied before assigning, since the picked node may lie inside the one being replaced, or
    // contain it.
    node = Json(*random.Pick(nodes));
  } else if (random.Chance(0.45) || !Nudge(node, random)) {
    node = AwkwardValue(random);
  }
  return WriteJson(*root);
}

}  // namespace tessary
