#pragma once

#include <string>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/core/math.h"

namespace zv {

/// A line that can't be understood. Any other throw from a command is a check that failed.
class ScriptError : public Error {
public:
    using Error::Error;
};

/// The rest of a script line, read from left to right. A word that is absent or of the wrong kind is a ScriptError.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    int Left() const { return static_cast<int>(words_.size() - next_); }
    const std::string& Text();
    float Number();
    int Integer();
    /// Not negative.
    float Seconds();
    Vec3 Vector();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// Takes the last word of the line off.
    Words SplitLast();
    void ExpectEnd() const;

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace zv
