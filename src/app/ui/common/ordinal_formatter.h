// "1st", "12th", "22nd". The suffixes are the terms baseKey + "_one", "_two", "_three", "_teens"
// and "_default"; a language with a single suffix has only baseKey + "/default".
#pragma once

#include <string>

namespace tessary::OrdinalFormatter {

std::string Format(int n, const std::string& baseKey);

}  // namespace tessary::OrdinalFormatter
