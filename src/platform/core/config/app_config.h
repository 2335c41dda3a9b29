// The keys that the game and its server share. They are never logged, and no error quotes one.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/text/bytes.h"

namespace tessary {

struct AppConfig {
  Bytes StoreKey;    // encrypts the files on the device
  Bytes PayloadKey;  // encrypts requests and answers
  std::string SigningMixIn;
  std::string ApplicationKey;
  // What the staff's support tools must show the server; empty, which is the default, shuts them
  // out. Never in the packaged file.
  std::string SupportToken;

  // Reads config/tessary.json. Over that goes `file` (or, without one, the file that
  // TESSARY_CONFIG names), and over both TESSARY_STORE_KEY, TESSARY_PAYLOAD_KEY,
  // TESSARY_SIGNING_MIX_IN and TESSARY_APPLICATION_KEY. Throws when a setting is missing or bad.
  static AppConfig Load(const std::filesystem::path& file = {});

  // What Use was given, else the result of Load().
  static const AppConfig& Current();
  // Call it before other threads run.
  static void Use(AppConfig config);
};

}  // namespace tessary
