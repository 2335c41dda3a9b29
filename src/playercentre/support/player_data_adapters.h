// What the centre needs to know of the player, so that it can serve any backend.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "backend/services/user/i_user_methods.h"

namespace tessary::playercentre {

// The player's identity as the centre reads it. Callers depend on this interface alone, so another
// backend only has to supply its own implementation.
class ICorePlayerPersistedDataAdapter {
 public:
  // Virtual, so that an implementation can be destroyed through a pointer to the interface.
  virtual ~ICorePlayerPersistedDataAdapter() = default;
  virtual std::int64_t GetUserId() const = 0;
  virtual std::string GetUsername() const = 0;
  virtual std::string GetEmail() const = 0;
};

class ISegmentationPersistedDataAdapter {
 public:
  virtual ~ISegmentationPersistedDataAdapter() = default;
  virtual bool ContainsTag(std::string_view tag) const = 0;
  // Matches by ending, so that one question covers a whole family of tags: "_payer" is met by any
  // tag that finishes with it, whatever comes before.
  virtual bool AnyTagEndsWith(std::string_view tagEnd) const = 0;
  virtual void Set(std::vector<std::string> tags) = 0;
};

class CorePlayerPersistedDataAdapter final : public ICorePlayerPersistedDataAdapter {
 public:
  // Keeps a reference and copies nothing: each getter reads the record at the time of the call,
  // and the record must outlive the adapter.
  explicit CorePlayerPersistedDataAdapter(const vantor::CorePlayerPersistedData& data)
      : _data(data) {}

  std::int64_t GetUserId() const override { return _data.GetUserId(); }
  std::string GetUsername() const override { return _data.GetUsername(); }
  std::string GetEmail() const override { return _data.GetEmail(); }

 private:
  const vantor::CorePlayerPersistedData& _data;
};

class SegmentationPersistedDataAdapter final : public ISegmentationPersistedDataAdapter {
 public:
  explicit SegmentationPersistedDataAdapter(vantor::SegmentationPersistedData& data)
      : _data(data) {}

  bool ContainsTag(std::string_view tag) const override { return _data.ContainsTag(tag); }
  bool AnyTagEndsWith(std::string_view tagEnd) const override {
    return _data.AnyTagEndsWith(tagEnd);
  }
  void Set(std::vector<std::string> tags) override { _data.Set({std::move(tags)}); }

 private:
  vantor::SegmentationPersistedData& _data;
};

// Either pointer may be null, as both are in a default-made value, so users have to check before
// they read.
struct PlayerDataAdapters {
  std::shared_ptr<ISegmentationPersistedDataAdapter> Segmentation;
  std::shared_ptr<ICorePlayerPersistedDataAdapter> CorePlayer;

  // The adapters are shared between copies of the result, but they only refer to the user's
  // records, which must live as long as any copy is used.
  static PlayerDataAdapters Over(vantor::IUserMethods& user) {
    return {std::make_shared<SegmentationPersistedDataAdapter>(user.SegmentationData()),
            std::make_shared<CorePlayerPersistedDataAdapter>(user.CorePlayerData())};
  }
};

}  // namespace tessary::playercentre
