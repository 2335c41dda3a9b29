/*
 * Turns XML text into a tree of AssetElements that owns its strings and knows the line of each
 * element and attribute. FromXml hands the text to a short-lived XmlReader, which notes the line
 * ends, parses with pugixml and copies the result out recursively. Only the file name in each
 * SourceLine is still a view of the caller's string.
 */
#include "platform/engine/assets/asset_element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/engine/assets/value_text.h"

namespace tessary {
namespace {

constexpr int kMaxDepth = 100;

// Parses in place, so that the address of a name tells where in the file it stood.
class XmlReader {
 public:
  XmlReader(std::string xml, std::string_view fileName) : _xml(std::move(xml)), _file(fileName) {
    // Must happen before Read, because parsing in place overwrites parts of the text.
    for (std::size_t i = 0; i < _xml.size(); ++i) {
      if (_xml[i] == '\n') _lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  AssetElement Read() {
    pugi::xml_document document;
    // Naming UTF-8 keeps pugixml working in _xml itself. A conversion would move the text to
    // another buffer, and the pointer subtraction in Convert would be meaningless.
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        _xml.data(), _xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw AssetError(LineAt(result.offset), result.description());
    const pugi::xml_node root = document.document_element();
    if (const pugi::xml_node second = root.next_sibling()) {
      throw AssetError(LineAt(second.offset_debug()), "a file has only one root element");
    }
    return Convert(root, 0);
  }

 private:
  SourceLine LineAt(std::ptrdiff_t offset) const {
    return {_file,
            1 + static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin())};
  }

  AssetElement Convert(pugi::xml_node node, int depth) const {
    AssetElement element{.Tag = node.name(),
                         .Text = std::string{ValueText::Trim(node.child_value())},
                         .Where = LineAt(node.offset_debug())};
    // Bounds the recursion, and so the stack it uses. The root has depth 0.
    if (depth > kMaxDepth) throw AssetError(element.Where, "the elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const SourceLine where = LineAt(attribute.name() - _xml.data());
      // Find gives only the first match, so a repeated attribute would otherwise be ignored
      // without a word.
      if (element.Find(attribute.name())) {
        throw AssetError(where, fmt::format("{} is given twice", attribute.name()));
      }
      element.Attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) element.Children.push_back(Convert(child, depth + 1));
    }
    return element;
  }

  std::string _xml;
  std::string_view _file;
  std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

AssetElement AssetElement::FromXml(std::string xml, std::string_view fileName) {
  return XmlReader(std::move(xml), fileName).Read();
}

// The pointer is into Attributes and lasts only until that vector changes.
const AssetAttribute* AssetElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(Attributes, name, &AssetAttribute::Name);
  return found == Attributes.end() ? nullptr : &*found;
}

const AssetAttribute& AssetElement::Require(std::string_view name) const {
  const AssetAttribute* attribute = Find(name);
  if (!attribute) throw AssetError(Where, fmt::format("<{}> needs a {}", Tag, name));
  return *attribute;
}

}  // namespace tessary
