#pragma once

#include <map>
#include <tuple>

namespace zv {

/// Calls `make` once for each value of the keys at this place in the code, and shares the result from then on.
template <class Make, class... Keys>
auto Memo(Make make, Keys... keys) {
    static std::map<std::tuple<Keys...>, decltype(make())> made;
    auto found = made.find({keys...});
    if (found == made.end()) found = made.emplace(std::tuple(keys...), make()).first;
    return found->second;
}

}  // namespace zv
