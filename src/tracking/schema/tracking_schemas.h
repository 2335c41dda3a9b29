// The JSON Schema files that describe the standard events, one "NAME.schema" each.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/data/ordered_map.h"

namespace tessary::tracking {

struct Schema {
  struct ParameterProperty {
    void Describe(Fields& f);

    std::string Description;
    std::string Type;
    std::string Format;
    std::shared_ptr<ParameterProperty> Items;
    std::optional<int> Minimum;
    std::optional<int> Maximum;
    std::optional<std::vector<std::string>> Enum;
    std::string Const;
  };

  void Describe(Fields& f);

  std::string SchemaSpecification;
  std::string Id;
  std::string Description;
  std::string Type;
  OrderedMap<std::string, ParameterProperty> Properties;
  std::vector<std::string> Required;
};

class TrackingSchemas {
 public:
  static constexpr std::string_view kFolderName = "Schemas~";

  // Reads the folder of that name in `packageFolder`.
  explicit TrackingSchemas(const std::filesystem::path& packageFolder);

  // Throws if the folder is missing or a file is not a schema.
  void ReloadSchemas();

  std::map<std::string, Schema> SchemasDict;  // By event name.

 private:
  std::filesystem::path _folder;
};

// The versions of the tracking package's parts.
struct TrackingVersion {
  explicit TrackingVersion(const std::filesystem::path& packageFolder);

  std::map<std::string, std::string> TrackingVersionsDict;
};

}  // namespace tessary::tracking
