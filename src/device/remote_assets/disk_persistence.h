// Keeps downloaded assets as plain files in one folder, each named "KEY@STAMP": the escaped key of
// its URL and the second at which it was written. There is no index but the folder's listing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "device/remote_assets/asset_manager_config.h"
#include "foundation/system/file_system.h"
#include "platform/core/time/date_time.h"

namespace tessary::device {

// Only Init throws, an AssetManagerException; other failures are logged and change nothing.
class IDiskPersistence {
 public:
  virtual ~IDiskPersistence() = default;

  virtual void Init(const AssetManagerConfig& config, const std::string& fileNameSearchRegex) = 0;
  virtual bool FileExists(const std::string& url) const = 0;
  virtual std::optional<Bytes> GetBytesFromFile(const std::string& url) const = 0;
  // Beyond the configured number of files, the oldest go.
  virtual void SaveBytesToFile(const std::string& url, ByteView bytes) = 0;
  virtual void DeleteFile(const std::string& url) = 0;
  virtual void DeleteOtherFilesThan(const std::vector<std::string>& urls) = 0;
};

// Knows a URL by its file name, and by the UUID of its folder if it has one.
class DiskPersistence : public IDiskPersistence {
 public:
  explicit DiskPersistence(std::shared_ptr<IFileSystem> fileSystem = std::make_shared<FileSystem>())
      : _fileSystem(std::move(fileSystem)) {}

  void Init(const AssetManagerConfig& config, const std::string& fileNameSearchRegex) override;
  bool FileExists(const std::string& url) const override { return FindFile(url).has_value(); }
  std::optional<Bytes> GetBytesFromFile(const std::string& url) const override;
  void SaveBytesToFile(const std::string& url, ByteView bytes) override;
  void DeleteFile(const std::string& url) override;
  void DeleteOtherFilesThan(const std::vector<std::string>& urls) override;

  // The URL's key, before it is escaped.
  virtual std::string ShortenAndSanitizeFileName(const std::string& url) const;

 protected:
  // Whether a file that belongs to none of the wanted URLs stays. One without a stamp has no age.
  virtual bool Spares(std::optional<std::chrono::seconds> /*age*/) const { return false; }

 private:
  struct StoredFile {
    std::filesystem::path Path;
    std::string Key;
    std::optional<std::uint32_t> Stamp;
  };

  std::string EscapedKey(const std::string& url) const;
  std::uint32_t CurrentStamp() const;
  std::vector<StoredFile> ListFiles() const;
  std::optional<std::filesystem::path> FindFile(const std::string& url) const;
  void Delete(const std::filesystem::path& file);
  void UpdateStorage();

  std::shared_ptr<IFileSystem> _fileSystem;
  std::filesystem::path _folder;
  std::regex _fileNamePattern;
  int _maxFiles = 0;
  DateTime _origin;
};

}  // namespace tessary::device
