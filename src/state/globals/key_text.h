#pragma once

#include <fmt/format.h>

#include <string_view>

namespace zv {

/// A key put together on the stack, since many are read in every frame.
class KeyText {
public:
    template <class... Args>
    explicit KeyText(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(fmt::appender(text_), format, std::forward<Args>(args)...);
    }

    operator std::string_view() const { return {text_.data(), text_.size()}; }

private:
    fmt::memory_buffer text_;
};

}  // namespace zv
