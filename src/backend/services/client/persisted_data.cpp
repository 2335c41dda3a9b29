#include "backend/services/client/persisted_data.h"

#include "platform/core/files/app_directories.h"

namespace tessary::vantor {

std::filesystem::path GetPersistencePath(Environment environment) {
  return AppDirectories::Data() / GetEnvironmentDirectoryName(environment) / "vantor";
}

std::filesystem::path GetCachePath(Environment environment) {
  return AppDirectories::Cache() / GetEnvironmentDirectoryName(environment) / "vantor-cache";
}

}  // namespace tessary::vantor
