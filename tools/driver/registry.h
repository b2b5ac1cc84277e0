#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "driver/words.h"

namespace zv {

// Each of these reads its words at once and acts later, so that a whole script is understood before any of it runs.
using Action = std::function<void(Driver&)>;
using Condition = std::function<bool(Driver&)>;
using Printout = std::function<nlohmann::ordered_json(Driver&)>;

class ZelvireScript;
/// The protagonist of the scene that is loaded; starting it if need be.
ZelvireScript& FindProtagonist(Driver& driver);

/// A word of the script language. Define one at namespace scope in any file of the driver:
///
///     const Keyword<Action> kRun("run", [](Words& words) -> Action {
///         return [seconds = words.Seconds()](Driver& driver) { driver.RunSeconds(seconds); };
///     });
template <class Meaning>
class Keyword {
public:
    using Reader = Meaning (*)(Words&);

    Keyword(const char* word, Reader reader) { Table()[word] = reader; }

    static Meaning Read(Words& words) {
        const std::string& word = words.Text();
        const auto found = Table().find(word);
        if (found == Table().end()) throw ScriptError("\"{}\" is not known here", word);
        return found->second(words);
    }

private:
    static std::map<std::string, Reader>& Table() {
        static std::map<std::string, Reader> table;
        return table;
    }
};

/// A float as JSON, in its shortest form.
nlohmann::ordered_json ToJson(float value);
nlohmann::ordered_json ToJson(const Vec3& vector);

}  // namespace zv
