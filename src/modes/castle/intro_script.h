#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "modes/castle/fwd.h"

namespace zv {

/// The level's title card: two lines slide in about an emblem, the curtains part, and play begins.
class ZelvaniaIntroScript : public Behaviour {
public:
    WIRED(ZelvaniaZombieSpawnerScript, ZombieSpawner);
    WIRED(ZelvaniaZelmontScript, Zelmont);
    WIRED(Node, Jukebox);
    WIRED(Node, BlackRight);
    WIRED(Node, BlackLeft);
    WIRED(Label, FinalStage);
    WIRED(Label, Heartbreak);
    WIRED(Picture, Triangle);
    /// When the curtains start to part.
    float LeaveTime = 2;
    float Position = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;
    void Finish();
};

/// At the corridor's end: shuts the arena behind her and starts the cutscene.
class ZelvaniaCutsceneTriggerScript : public Behaviour {
public:
    WIRED(ZelvaniaZelmontScript, Zelmont);
    WIRED(Node, BossBattleWall);

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
