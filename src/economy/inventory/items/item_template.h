// What the game server defines for one kind of item: whether it stacks, what using it does, how
// long an item of it lives, its own attributes and the attributes that each of its items carries.
#pragma once

#include <optional>
#include <string>

#include "economy/inventory/items/attribute_list.h"
#include "economy/inventory/items/use_action.h"
#include "platform/core/time/time_span.h"

namespace tessary::economy {

class IReadOnlyItemTemplate {
 public:
  virtual ~IReadOnlyItemTemplate() = default;

  virtual const std::string& Name() const = 0;
  virtual bool Active() const = 0;
  virtual bool Stackable() const = 0;
  virtual economy::UseAction UseAction() const = 0;
  virtual const std::optional<TimeSpan>& ExpirationDuration() const = 0;
  // Among the template's own attributes only. Null if absent; InvalidCast if of another type.
  template <class T>
  const ItemAttribute* GetAttribute(const ItemTemplateAttributeDescriptor<T>& descriptor) const {
    const ItemAttribute* attribute = TemplateAttributes().Find(descriptor.Key);
    if (attribute) static_cast<void>(attribute->ValueAs<T>());
    return attribute;
  }
  template <class T>
  const T& GetValue(const ItemTemplateAttributeDescriptor<T>& descriptor) const;
  // Among both kinds of attributes.
  virtual bool ContainsAttributeBundle(std::string_view bundleName) const = 0;
  std::vector<const ItemAttribute*> GetAttributes() const { return TemplateAttributes().All(); }

  virtual const AttributeList& TemplateAttributes() const = 0;
  virtual const AttributeList& ItemAttributeTemplates() const = 0;

  Event<bool> ActiveChanged;
  Event<economy::UseAction> UseActionChanged;
  Event<std::optional<TimeSpan>> ExpirationDurationChanged;
  Event<const ItemAttribute&> AttributeAdded;
};

class ItemTemplate final : public IReadOnlyItemTemplate {
 public:
  // Throws std::invalid_argument for two attributes of one key in either list.
  ItemTemplate(std::string name, bool active, bool stackable, economy::UseAction useAction,
               std::optional<TimeSpan> expirationDuration, AttributeList templateAttributes,
               AttributeList itemAttributeTemplates);

  const std::string& Name() const override { return _name; }
  bool Active() const override { return _active; }
  bool Stackable() const override { return _stackable; }
  economy::UseAction UseAction() const override { return _useAction; }
  const std::optional<TimeSpan>& ExpirationDuration() const override { return _expirationDuration; }
  bool ContainsAttributeBundle(std::string_view bundleName) const override;
  const AttributeList& TemplateAttributes() const override { return _templateAttributes; }
  const AttributeList& ItemAttributeTemplates() const override { return _itemAttributeTemplates; }

  void SetActive(bool active);
  void SetUseAction(economy::UseAction useAction);
  void SetExpirationDuration(std::optional<TimeSpan> duration);
  ItemAttribute* FindTemplateAttribute(const ItemAttributeKey& key) {
    return _templateAttributes.Find(key);
  }
  ItemAttribute* FindItemAttributeTemplate(const ItemAttributeKey& key) {
    return _itemAttributeTemplates.Find(key);
  }
  // Raises AttributeAdded.
  void AddTemplateAttribute(std::unique_ptr<ItemAttribute> attribute);
  void AddItemAttributeTemplate(std::unique_ptr<ItemAttribute> attribute);

 private:
  AttributeList _templateAttributes;
  AttributeList _itemAttributeTemplates;
  bool _active;
  economy::UseAction _useAction;
  std::optional<TimeSpan> _expirationDuration;
  std::string _name;
  bool _stackable;
};

// Throws std::out_of_range when the template lacks the attribute.
template <class T>
const T& IReadOnlyItemTemplate::GetValue(
    const ItemTemplateAttributeDescriptor<T>& descriptor) const {
  const ItemAttribute* attribute = GetAttribute(descriptor);
  if (!attribute) {
    throw std::out_of_range("Item attribute " + descriptor.Key.AttributeName + " from bundle " +
                            descriptor.Key.BundleName + " of type TValue not found!");
  }
  return attribute->ValueAs<T>();
}

}  // namespace tessary::economy
