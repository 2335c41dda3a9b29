/*
 * Fills parameters into a copy of a template's tree. ApplyParams takes the declarations out of the
 * copy, lets the arguments replace the defaults, then sends the whole tree through the two
 * Substitute overloads, which also leave out elements by their If. Only attributes are filled in;
 * an element's text stays as it is.
 */
#include "platform/engine/assets/template_params.h"

#include <algorithm>

namespace tessary {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// False when the attribute is nothing but an empty parameter, and so counts as not written.
bool Substitute(AssetAttribute& attribute, const AssetElement& params) {
  std::string& text = attribute.Value;
  for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(at) + 1;
    const std::string name(first, std::find_if_not(first, text.end(), IsNameCharacter));
    if (name.empty() || !IsLetter(name.front())) {
      // A "$" before anything but a letter is plain text, as in "$5".
      ++at;
      continue;
    }
    const AssetAttribute* param = params.Find(name);
    if (!param) throw AssetError(attribute.Where, fmt::format("unknown parameter ${}", name));
    if (name.size() + 1 == text.size()) {
      // Errors in the value, and names in it, belong to the file that gave it.
      attribute = {attribute.Name, param->Value, param->Where};
      // text still refers to attribute.Value, so this tests the new value. An empty If is kept,
      // because the caller needs it to leave out the element.
      return !text.empty() || attribute.Name == "If";
    }
    text.replace(at, name.size() + 1, param->Value);
    // Goes on behind the inserted value, so a "$" in it is not expanded: "$Count/10" with 3
    // becomes "3/10" and at becomes 1.
    at += param->Value.size();
  }
  return true;
}

// False when the element is to be left out.
bool Substitute(AssetElement& element, const AssetElement& params) {
  std::vector<AssetAttribute> attributes;
  for (AssetAttribute& attribute : element.Attributes) {
    if (!Substitute(attribute, params)) continue;
    if (attribute.Name != "If") {
      attributes.push_back(std::move(attribute));
    } else if (attribute.Value.empty() || attribute.Value == "false") {
      // Attributes may have been moved out by now, so the callers must not keep the element.
      return false;
    }
  }
  element.Attributes = std::move(attributes);

  std::vector<AssetElement> children;
  for (AssetElement& child : element.Children) {
    if (Substitute(child, params)) children.push_back(std::move(child));
  }
  element.Children = std::move(children);
  return true;
}

}  // namespace

AssetElement ApplyParams(const AssetElement& root, std::vector<AssetAttribute>& arguments) {
  AssetElement result = root;
  AssetElement params;
  const auto declared = std::ranges::find(result.Children, "Params", &AssetElement::Tag);
  if (declared != result.Children.end()) {
    params = std::move(*declared);
    result.Children.erase(declared);
  }
  for (AssetAttribute& param : params.Attributes) {
    const auto isForIt = [&](const AssetAttribute& argument) {
      return argument.Name == param.Name;
    };
    for (const AssetAttribute& argument : arguments) {
      // The last argument wins, as an element's own attributes come after those of its styles. It
      // brings its Where along, so errors point to the place of use.
      if (isForIt(argument)) param = argument;
    }
    std::erase_if(arguments, isForIt);
  }
  if (!Substitute(result, params)) throw AssetError(root.Where, "a root cannot be left out");
  return result;
}

}  // namespace tessary
