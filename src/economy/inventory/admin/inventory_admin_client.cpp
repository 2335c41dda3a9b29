/*
 * Fetches template lists over HTTP and turns the JSON into records. Each request builds its path
 * with GetInventoryEndpoint, strips the leading slash, awaits the body and hands it to ReadList,
 * which relies on the Describe methods for the field names.
 */
#include "economy/inventory/admin/inventory_admin_client.h"

#include "economy/inventory/items/date_time_extensions.h"
#include "platform/core/data/json.h"
#include "platform/core/text/url.h"

namespace tessary::economy {
namespace {

using Admin = InventoryAdminClient;

// The admin client's base addresses end in a slash already.
std::string WithoutLeadingSlash(std::string path) {
  return path.starts_with('/') ? path.substr(1) : path;
}

// A body that is the JSON value null counts as an empty list.
template <class Record>
std::vector<Record> ReadList(const std::string& body) {
  const Json read = ParseJson(body);
  return read.is_null() ? std::vector<Record>() : FromJson<std::vector<Record>>(read);
}

}  // namespace

void Admin::ItemAttributeBundleTemplate::AttributeTemplate::Describe(Fields& f) {
  f("name", Name)("type", StrType)("defaultValue", StrDefaultValue);
}

void Admin::ItemAttributeBundleTemplate::Describe(Fields& f) {
  f("name", Name)("templateAttributes", TemplateAttributes)("itemAttributes", ItemAttributes);
}

// Types and values stay text here; ValueType and GetBoxedValue interpret them on demand, so an
// unknown type does not stop the whole list from being read.
void Admin::ItemTemplate::AttributeBundle::Attribute::Describe(Fields& f) {
  f("name", Name)("type", StrType)("value", StrValue);
}

void Admin::ItemTemplate::AttributeBundle::Describe(Fields& f) {
  f("name", Name)("templateAttributes", TemplateAttributes)("itemAttributes", ItemAttributes);
}

void Admin::ItemTemplate::Describe(Fields& f) {
  f("name", Name)("displayName", DisplayName)("description", Description)("active", Active);
  f("useAction", StrUseAction)("stackable", Stackable)("attributeBundles", AttributeBundles);
  f("expirationDurationMs", ExpirationDurationMs);
}

std::optional<TimeSpan> Admin::ItemTemplate::ExpirationDuration() const {
  return DateTimeExtensions::GetExpirationDuration(ExpirationDurationMs);
}

// For the endpoint /item-templates and the key a&b this gives
// /ostrel/inventory/v1/item-templates?applicationKey=a%26b.
std::string Admin::GetInventoryEndpoint(std::string_view endpoint,
                                        std::string_view applicationKey) {
  return "/ostrel/inventory/v1" + std::string(endpoint) +
         "?applicationKey=" + EscapeUrl(applicationKey);
}

// The strings are taken by value so that they live in the coroutine's frame, whatever becomes of
// the caller's own while the request is under way.
Task<std::vector<Admin::ItemAttributeBundleTemplate>> Admin::ListItemAttributeBundleTemplates(
    vantor::Environment environment, std::string jwt, std::string applicationKey) {
  const std::string body =
      co_await _orbellAdminClient.Get(environment, std::move(jwt),
                                      WithoutLeadingSlash(GetInventoryEndpoint(
                                          "/item-attribute-bundle-templates", applicationKey)));
  co_return ReadList<ItemAttributeBundleTemplate>(body);
}

Task<std::vector<Admin::ItemTemplate>> Admin::ListItemTemplates(vantor::Environment environment,
                                                                std::string jwt,
                                                                std::string applicationKey) {
  const std::string body = co_await _orbellAdminClient.Get(
      environment, std::move(jwt),
      WithoutLeadingSlash(GetInventoryEndpoint("/item-templates", applicationKey)));
  co_return ReadList<ItemTemplate>(body);
}

}  // namespace tessary::economy
