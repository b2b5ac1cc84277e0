#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// Her phone, and the microphone she records with.
struct ZelvireHandset {
    Ref<ShutterScript> Shutter;
    Ref<Camera> Smartphone;
    Ref<Renderer> SmartphoneRenderer;
    Ref<PhonePromptBarScript> PhonePromptBar;
    Ref<Node> HandCamera;
    Ref<Node> Microphone;
};

}  // namespace zv
