// The compiled readers and writers behind ValueRef, and the scalar steps they share.
// Private to this folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary::detail {

void ReadValue(const ValueType& type, void* address, const Json& json, FieldOptions options,
               ReadContext* context);
Json WriteValue(const ValueType& type, const void* address, FieldOptions options);
std::string FormatValue(const ValueType& type, const void* address);

// Bools, integers, reals, enums and texts.
bool IsScalar(const ValueType& type);
void ReadScalar(const ValueType& type, void* address, const Json& json);
Json WriteScalar(const ValueType& type, const void* address);
void ParseScalar(const ValueType& type, void* address, std::string_view text);
std::string FormatScalar(const ValueType& type, const void* address);

std::string_view Trimmed(std::string_view text);
// The trimmed pieces between any of `separators`; none for a blank text.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separators);

}  // namespace tessary::detail
