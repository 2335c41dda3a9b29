/*
 * Works out the data and cache folders, from the directory given to Use or else from the
 * environment, and creates them on demand.
 */
#include "platform/core/files/app_directories.h"

#include <cstdlib>
#include <stdexcept>

namespace tessary {
namespace {

namespace fs = std::filesystem;

fs::path& Chosen() {
  static fs::path directory;
  return directory;
}

fs::path XdgDirectory(const char* variable, const char* underHome) {
  // A relative value is passed over, as the XDG specification asks.
  if (const char* base = std::getenv(variable); base && *base == '/')
    return fs::path(base) / "tessary";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / underHome / "tessary";
  throw std::runtime_error("HOME is not set: name a directory with --data-dir.");
}

fs::path Existing(fs::path directory) {
  // Only a folder made just now is narrowed to its owner; one that was there keeps its
  // permissions.
  if (fs::create_directories(directory)) fs::permissions(directory, fs::perms::owner_all);
  return directory;
}

}  // namespace

fs::path AppDirectories::Data() {
  return Existing(Chosen().empty() ? XdgDirectory("XDG_DATA_HOME", ".local/share") : Chosen());
}

fs::path AppDirectories::Cache() {
  return Existing(Chosen().empty() ? XdgDirectory("XDG_CACHE_HOME", ".cache") : Data() / "cache");
}

void AppDirectories::Use(const fs::path& directory) {
  // Made absolute now, so that a later change of working directory does not move it.
  Chosen() = directory.empty() ? directory : fs::absolute(directory);
}

}  // namespace tessary
