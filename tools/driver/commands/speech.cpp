#include <algorithm>

#include "driver/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "social/subtitles/subtitle_lines.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

// A line of that kind shows at the bottom of the screen while a voice says it.
const Keyword<Condition> kHeard("heard", [](Words& words) -> Condition {
    const std::string& name = words.Text();
    const std::optional<SubtitleType> type = SubtitleTypeNamed(name);
    if (!type) throw ScriptError("there is no kind of line \"{}\"", name);
    return [type = *type](Driver& driver) {
        const Ref<SubtitleScript> subtitle = driver.GetScene().FindFirst<SubtitleScript>();
        if (!subtitle || !subtitle->CurrentClip || !subtitle->Lines) return false;
        const std::string& shown = subtitle->Label->Text;
        return std::ranges::any_of(subtitle->Lines->All(type),
                                   [&](const SubtitleLine& line) { return line.Text == shown; });
    };
});

}  // namespace
}  // namespace zv
