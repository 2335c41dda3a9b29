// Reads the server's item template definitions through its administration interface, for
// development tools. The game itself gets its templates through the inventory module.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/admin/orbell_admin_client.h"
#include "economy/inventory/backend/attribute_string_serializer.h"
#include "economy/inventory/items/use_action.h"
#include "platform/core/data/fields.h"
#include "platform/core/time/time_span.h"

namespace tessary::economy {

class InventoryAdminClient final : public Owner, public IDisposable {
 public:
  struct ItemAttributeBundleTemplate {
    struct AttributeTemplate {
      std::string Name;
      std::string StrType;
      std::string StrDefaultValue;

      std::size_t ValueType() const {
        return AttributeStringSerializer::GetAttributeValueType(StrType);
      }
      void Describe(Fields& f);
    };

    std::string Name;
    std::vector<AttributeTemplate> TemplateAttributes;
    std::vector<AttributeTemplate> ItemAttributes;
    void Describe(Fields& f);
  };

  struct ItemTemplate {
    struct AttributeBundle {
      struct Attribute {
        std::string Name;
        std::string StrType;
        std::string StrValue;

        std::size_t ValueType() const {
          return AttributeStringSerializer::GetAttributeValueType(StrType);
        }
        AttributeValue GetBoxedValue(const AttributeSerializerSettings& settings) const {
          return AttributeStringSerializer(settings).DeserializeValue(StrType, StrValue);
        }
        void Describe(Fields& f);
      };

      std::string Name;
      std::vector<Attribute> TemplateAttributes;
      std::vector<Attribute> ItemAttributes;
      void Describe(Fields& f);
    };

    std::string Name;
    std::string DisplayName;
    std::string Description;
    bool Active = false;
    std::string StrUseAction;
    bool Stackable = false;
    std::vector<AttributeBundle> AttributeBundles;
    std::optional<std::int64_t> ExpirationDurationMs;

    // Throws std::domain_error for a name that is no use action.
    economy::UseAction UseAction() const {
      return UseItemExtensions::GetUseActionFromOrbellString(StrUseAction);
    }
    std::optional<TimeSpan> ExpirationDuration() const;
    void Describe(Fields& f);
  };

  // Base addresses that replace the built-in ones of the environments named.
  explicit InventoryAdminClient(std::map<vantor::Environment, std::string> overrides = {})
      : _orbellAdminClient({overrides.begin(), overrides.end()}) {}

  Task<std::vector<ItemAttributeBundleTemplate>> ListItemAttributeBundleTemplates(
      vantor::Environment environment, std::string jwt, std::string applicationKey);
  Task<std::vector<ItemTemplate>> ListItemTemplates(vantor::Environment environment,
                                                    std::string jwt, std::string applicationKey);

  // The key is percent-encoded, so that it cannot change the request's path or query.
  static std::string GetInventoryEndpoint(std::string_view endpoint,
                                          std::string_view applicationKey);

  // Cancels what is under way.
  void Dispose() override { _orbellAdminClient.Dispose(); }

 private:
  vantor::OrbellAdminClient _orbellAdminClient;
};

}  // namespace tessary::economy
