// The file operations that the disk caches need, behind a seam. Failures throw
// std::filesystem::filesystem_error.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/text/bytes.h"

namespace tessary {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

class IFileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~IFileSystem() = default;

  virtual bool DirectoryExists(const Path& path) = 0;
  // With every missing parent.
  virtual void CreateDirectory(const Path& path) = 0;
  // The pattern's only wildcards are "*" and "?".
  virtual std::vector<Path> GetFiles(const Path& path, std::string_view searchPattern,
                                     SearchOption searchOption) = 0;
  virtual std::vector<Path> GetFiles(const Path& path) = 0;
  virtual bool FileExists(const Path& path) = 0;
  // A missing file is no error.
  virtual void FileDelete(const Path& path) = 0;
  virtual Bytes ReadAllBytesFromFile(const Path& path) = 0;
  virtual void WriteAllBytesToFile(const Path& path, ByteView bytes) = 0;
};

class FileSystem final : public IFileSystem {
 public:
  bool DirectoryExists(const Path& path) override;
  void CreateDirectory(const Path& path) override;
  std::vector<Path> GetFiles(const Path& path, std::string_view searchPattern,
                             SearchOption searchOption) override;
  std::vector<Path> GetFiles(const Path& path) override;
  bool FileExists(const Path& path) override;
  void FileDelete(const Path& path) override;
  Bytes ReadAllBytesFromFile(const Path& path) override;
  void WriteAllBytesToFile(const Path& path, ByteView bytes) override;
};

}  // namespace tessary
