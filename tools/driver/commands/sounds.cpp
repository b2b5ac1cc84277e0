#include <algorithm>

#include "driver/registry.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace zv {
namespace {

std::vector<const AudioSource*> Heard(Driver& driver) {
    std::vector<const AudioSource*> heard;
    for (const AudioSource* source : driver.GetScene().FindAll<AudioSource>()) {
        if (source->IsEnabled() && source->IsPlaying() && source->Volume > 0 && source->Clip) heard.push_back(source);
    }
    return heard;
}

// The clips that can be heard, with their volumes.
const Keyword<Printout> kSounds("sounds", [](Words&) -> Printout {
    return [](Driver& driver) {
        nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
        for (const AudioSource* source : Heard(driver))
            sounds.push_back({{"clip", source->Clip.Name()}, {"volume", ToJson(source->Volume)}});
        return sounds;
    };
});

// Some source that can be heard plays a clip whose name contains the text, such as "_full" (the school's music at
// full sanity) or "Music/track3.ogg".
const Keyword<Condition> kPlaying("playing", [](Words& words) -> Condition {
    return [text = words.Text()](Driver& driver) {
        return std::ranges::any_of(Heard(driver), [&](const AudioSource* source) {
            return source->Clip.Name().find(text) != std::string::npos;
        });
    };
});

}  // namespace
}  // namespace zv
