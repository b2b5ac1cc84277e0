#include "engine/render/environment.h"

#include "engine/scene/scene.h"

namespace zv {

Sky Sky::Night() {
    return {Color::Hex(0x12152B), Color::Hex(0x39446E), Color::Hex(0x1A1D30), Color::Hex(0x4E5884), 0.3f};
}

Sky Sky::Storm() {
    return {Color::Hex(0x2B2F3F), Color::Hex(0x7A808C), Color::Hex(0x3A3E48), Color::Hex(0x565B6B), 1, 0.3f};
}

Sky Sky::Crimson() {
    return {Color::Hex(0x2A0A12), Color::Hex(0xC23A26), Color::Hex(0x35100F), Color::Hex(0x4A1218), 0.8f, 0.25f};
}

Environment& Environment::Of(Scene& scene) {
    return scene.GetSystem<Environment>();
}

}  // namespace zv
