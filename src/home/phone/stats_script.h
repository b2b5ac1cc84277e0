#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"

namespace zv {

/// The phone's page of her five grades, her three traits and her club.
class StatsScript : public Behaviour {
public:
    static constexpr int kTopGrade = 5;

    struct StatRow {
        Array<Ref<Sprite>> Bars;
        Ref<Label> Rank;
    };

    WIRED(PauseScreenScript, PauseScreen);
    /// Biology, chemistry, language, physical, psychology, charisma, numbness, enlightenment.
    Array<StatRow> Rows;
    WIRED(Label, ClubLabel);
    WIRED(Picture, Portrait);

    void UpdateStats();

    void Start() override;
    void Update() override;
};

}  // namespace zv
