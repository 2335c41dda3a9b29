// Substitutes for the clock, the file system and a logger. Each records what it was given and
// answers from public fields.
#pragma once

#include <exception>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/logging/logger.h"
#include "foundation/system/date_time_core.h"
#include "foundation/system/file_system.h"

namespace tessary {

// Gives the real time until a test sets a moment. A default DateTime means "not set", so that
// value itself cannot be used as the mocked time.
struct MockDateTimeCore : IDateTime {
  DateTime UtcNow() const override {
    return UtcNowReturn == DateTime() ? Clock::UtcNow() : UtcNowReturn;
  }

  DateTime UtcNowReturn;
};

// Keeps no files: what is written is neither listed nor read back.
struct MockFileSystem : IFileSystem {
  bool DirectoryExists(const Path&) override { return DirectoryExistsResult; }
  void CreateDirectory(const Path&) override {
    if (CreateDirectoryThrowEx) std::rethrow_exception(CreateDirectoryThrowEx);
  }
  std::vector<Path> GetFiles(const Path& path, std::string_view searchPattern,
                             SearchOption searchOption) override {
    // The overload without a pattern returns the same list but leaves no trace here.
    GetFilesParams.emplace_back(path, searchPattern, searchOption);
    return GetFilesReturn;
  }
  std::vector<Path> GetFiles(const Path&) override { return GetFilesReturn; }
  // Stays false even for a path that was just written.
  bool FileExists(const Path&) override { return false; }
  void FileDelete(const Path& path) override { FileDeleteParams.push_back(path); }
  Bytes ReadAllBytesFromFile(const Path&) override { return {}; }
  void WriteAllBytesToFile(const Path& path, ByteView bytes) override {
    // Recorded before the throw below, so a test can see an attempt that failed. The bytes are
    // copied because a view does not own them.
    WriteAllBytesToFileParams.emplace_back(path, Bytes(bytes.begin(), bytes.end()));
    if (WriteAllBytesToFileThrowEx) std::rethrow_exception(WriteAllBytesToFileThrowEx);
  }

  std::vector<std::tuple<Path, std::string, SearchOption>> GetFilesParams;
  std::vector<Path> GetFilesReturn;
  std::vector<Path> FileDeleteParams;
  std::vector<std::pair<Path, Bytes>> WriteAllBytesToFileParams;
  // A null pointer means the call succeeds. A set one is thrown again on each call until the test
  // clears it.
  std::exception_ptr WriteAllBytesToFileThrowEx;
  std::exception_ptr CreateDirectoryThrowEx;
  // One answer for all paths; CreateDirectory does not change it.
  bool DirectoryExistsResult = true;
};

struct MockLogger : ILogger {
  void Write(LogLevel level, std::string_view tag, std::string_view message) override {
    // Levels other than Info and Warning end up with the errors.
    auto& lines = level == LogLevel::Info      ? LogParams
                  : level == LogLevel::Warning ? LogWarningParams
                                               : LogErrorParams;
    lines.emplace_back(tag, message);
  }

  // Tag and message.
  std::vector<std::pair<std::string, std::string>> LogParams, LogWarningParams, LogErrorParams;
};

}  // namespace tessary
