// Small device-local settings by key, in one plain file. Every change is on disk when the call
// returns. Nothing secret belongs here.
#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tessary {

// A getter gives its fallback when the key is missing or holds another type.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  // The preferences of the current data directory, for the main thread.
  static Preferences& Shared();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  int64_t GetInt64(std::string_view key, int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const {
    return GetInt(key, fallback) != 0;
  }

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int64_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value);
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  void Set(std::string_view key, boost::json::value value);
  void Save() const;

  std::filesystem::path _file;
  boost::json::object _values;
};

}  // namespace tessary
