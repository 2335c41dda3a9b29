/*
 * Maps each record name to one encrypted file. Saving turns a record into JSON text, encrypts it
 * and writes it; loading goes the opposite way and may fall back on older keys. Loading, raw
 * reading and saving catch their errors and log them, while Delete and Names let theirs through to
 * the caller.
 */
#include "foundation/storage/record_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/encryption/encryption.h"
#include "foundation/logging/core_logger.h"
#include "platform/core/files/file_io.h"
#include "platform/core/text/url.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// The vector of every file. It is part of the format, not a secret.
const Bytes& SharedSalt() {
  // Files already written need this same value, so a change would spoil them.
  static const Bytes salt = Encryption::StringToByteArray("C07A5F13E8D24B6901F7A3C58E2D6B14");
  return salt;
}

// A wrong key may show only when the text fails to parse or to convert, so a key counts as fitting
// once all the steps succeed.
StoredRecord Open(ByteView file, ByteView key, StoredRecord::Reader read) {
  return read(ParseJson(AsText(Encryption::Decrypt(file, key, SharedSalt()))));
}

std::string Failure(std::string_view action, std::string_view name, const std::exception& error) {
  return fmt::format("Could not {} the record '{}': {}", action, name, error.what());
}

}  // namespace

// A path such as "saves/" has no filename, and its parent_path is "saves"; both spellings thus
// give the same Directory().
RecordFiles::RecordFiles(const fs::path& directory, Bytes key, std::vector<Bytes> oldKeys)
    : _directory(directory.has_filename() ? directory : directory.parent_path()),
      _key(std::move(key)),
      _oldKeys(std::move(oldKeys)) {
  // Tests the member, since the parameter has been moved from, and does so before a directory is
  // created.
  if (_key.empty()) throw std::invalid_argument("A file store needs a key");
  fs::create_directories(_directory);
}

std::optional<StoredRecord> RecordFiles::LoadFromFile(std::string_view name,
                                                      StoredRecord::Reader read) const {
  try {
    if (Exists(name)) return DecryptFile(ReadFileBytes(PathOf(name)), read);
  } catch (const std::exception& error) {
    CoreLogger::LogWarning(Failure("read", name, error));
  }
  return std::nullopt;
}

// With old keys A and B the order is the current key, A, B, and the first that yields a record
// wins. The file is not rewritten here; the next save puts it under the current key.
StoredRecord RecordFiles::DecryptFile(ByteView file, StoredRecord::Reader read) const {
  try {
    return Open(file, _key, read);
  } catch (const std::exception&) {
    for (const Bytes& oldKey : _oldKeys) {
      try {
        return Open(file, oldKey, read);
      } catch (const std::exception&) {
        // The current key's failure is the one worth reporting.
      }
    }
    // The inner handlers have ended by now, so this rethrows the exception caught from the current
    // key.
    throw;
  }
}

// Stops after decryption, so text that is not valid JSON can still be looked at.
std::optional<std::string> RecordFiles::ReadRaw(std::string_view name,
                                                LogLevel failureLevel) const {
  try {
    if (Exists(name))
      return BytesToText(Encryption::Decrypt(ReadFileBytes(PathOf(name)), _key, SharedSalt()));
  } catch (const std::exception& error) {
    const std::string line = Failure("read", name, error);
    failureLevel == LogLevel::Error ? CoreLogger::LogError(line) : CoreLogger::LogWarning(line);
  }
  return std::nullopt;
}

bool RecordFiles::SaveToFile(std::string_view name, const StoredRecord& record) const {
  try {
    const std::string text = SerializeToText(record.ToJson());
    // Encryption finishes before the write begins, so a failure up to there leaves the old file
    // untouched.
    WriteFileAtomically(PathOf(name), Encryption::Encrypt(AsBytes(text), _key, SharedSalt()));
    return true;
  } catch (const std::exception& error) {
    CoreLogger::LogWarning(Failure("write", name, error));
    return false;
  }
}

bool RecordFiles::Exists(std::string_view name) const {
  // A name that no file can have is simply not there.
  std::error_code ignored;
  return !name.empty() && fs::is_regular_file(PathOf(name), ignored);
}

bool RecordFiles::Delete(std::string_view name) const {
  // Exists keeps fs::remove, which also deletes empty directories, to regular files.
  return Exists(name) && fs::remove(PathOf(name));
}

std::vector<std::string> RecordFiles::Names() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(_directory)) {
    // Leaves out the temporary files of atomic writes. Unescaping undoes what PathOf did, so the
    // names can be passed back to the store.
    if (entry.is_regular_file() && !IsTemporaryFile(entry))
      names.push_back(UnescapeUrl(entry.path().filename().string()));
  }
  // A directory iterator promises no order.
  std::ranges::sort(names);
  return names;
}

// Reading, writing and deleting all find their file through here; another escaping would lose
// sight of files already stored under escaped names.
fs::path RecordFiles::PathOf(std::string_view name) const {
  return _directory / EscapeFileName(name);
}

}  // namespace tessary
