// The standard and third-party headers that most files use. None of our own belongs here.

// The library's own stable_sort calls a function that it has deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop

#include <any>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/json.hpp>
#include <glm/glm.hpp>

#ifdef TESSARY_PRECOMPILE_TESTING
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
