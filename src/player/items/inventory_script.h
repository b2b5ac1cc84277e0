#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

class SchemesScript;

/// The small things that she owns for the day.
class InventoryScript : public Behaviour {
public:
    Ref<SchemesScript> Schemes;
    bool ModifiedUniform = false, DirectionalMic = false, Headset = false, Rose = false;
    bool DuplicateSheet = false, AnswerSheet = false, RivalPhone = false, Cigs = false, Ring = false;
    bool Tranquilizer = false, EmeticPoison = false, LethalPoison = false, RatPoison = false;
    bool CabinetKey = false, CaseKey = false, SafeKey = false, ShedKey = false;
};

}  // namespace zv
