/*
 * Loads the schemas and the versions of the tracking package from its folder. Each schema is kept
 * under its file name without the extension, which AddStandardEvents later uses as the name of the
 * event.
 */
#include "tracking/schema/tracking_schemas.h"

#include "platform/core/data/json.h"
#include "platform/core/files/file_io.h"

namespace tessary::tracking {

void Schema::ParameterProperty::Describe(Fields& f) {
  f("description", Description)("type", Type)("format", Format)("items", Items);
  f("minimum", Minimum)("maximum", Maximum)("enum", Enum)("const", Const);
}

void Schema::Describe(Fields& f) {
  f("$schema", SchemaSpecification)("$id", Id)("description", Description)("type", Type);
  f("properties", Properties)("required", Required);
}

TrackingSchemas::TrackingSchemas(const std::filesystem::path& packageFolder)
    : _folder(packageFolder / kFolderName) {
  ReloadSchemas();
}

void TrackingSchemas::ReloadSchemas() {
  // Filled apart and moved in at the end, so a file whose reading or parsing throws leaves the
  // earlier schemas in place.
  std::map<std::string, Schema> schemas;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(_folder)) {
    // ping.schema is loaded as ping, while ping.schema.json is skipped, as its extension is .json.
    if (file.extension() != ".schema") continue;
    schemas[file.stem().string()] = FromJsonText<Schema>(ReadFileText(file));
  }
  SchemasDict = std::move(schemas);
}

TrackingVersion::TrackingVersion(const std::filesystem::path& packageFolder) {
  ReadJson(ParseJson(ReadFileText(packageFolder / "CoreTracking/tracking_version")),
           TrackingVersionsDict);
}

}  // namespace tessary::tracking
