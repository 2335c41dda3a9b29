// Records to and from byte streams, as stored files and request bodies hold them: a byte-order
// mark, then compact JSON in UTF-8. Reading takes text with or without the mark.
#pragma once

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/core/data/json.h"
#include "platform/core/text/bytes.h"
#include "platform/core/text/unicode.h"

namespace tessary {

// Every byte that is left in the stream.
inline Bytes ReadFully(std::istream& input) { return {std::istreambuf_iterator<char>(input), {}}; }

template <class T>
std::string SerializeToText(const T& value) {
  return std::string(kByteOrderMark) + ToJsonText(value);
}

template <class T>
void SerializeToStream(const T& value, std::ostream& output) {
  if (!(output << SerializeToText(value)).flush())
    throw std::ios::failure("The stream took no more");
}

template <class T>
T DeserializeFromStream(std::istream& input) {
  return FromJsonText<T>(AsText(ReadFully(input)));
}

}  // namespace tessary
