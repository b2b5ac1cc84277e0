/*
 * Holds the clip names and sounds as plain data that ZelvireScript inherits, so a change of walk
 * or pose is a change of string or index here.
 */
#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// The clips she plays, and her sounds.
struct ZelvireAnims {
    std::string IdleAnim = "f02_idleShort_00", WalkAnim = "f02_newWalk_00", RunAnim = "f02_newSprint_00";
    // Start copies the three names above after SetUniform has run, so these keep whatever names
    // stood at that moment.
    std::string OriginalIdleAnim, OriginalWalkAnim, OriginalRunAnim;
    std::string CrouchIdleAnim = "f02_crouchIdle_00", CrouchWalkAnim = "f02_crouchWalk_00";
    std::string CrouchRunAnim = "f02_crouchRun_00";
    std::string CrawlIdleAnim = "f02_crawlIdle_00", CrawlWalkAnim = "f02_crawlWalk_00";
    std::string HeavyIdleAnim = "f02_heavyIdle_00", HeavyWalkAnim = "f02_heavyWalk_00";
    std::string CarryIdleAnim = "f02_carryIdleA_00", CarryWalkAnim = "f02_carryWalkA_00";
    std::string CarryRunAnim = "f02_carryRunA_00";
    std::string DrownAnim, LaughAnim, HideAnim, PourHeight;
    // UpdateHoldingClips picks from CarryAnims by CarryAnimID; a clip listed in both arrays is
    // left alone while she is armed.
    Array<std::string> ArmedAnims, CarryAnims;
    AudioClip LaughClip, Laugh1, Laugh2, Laugh3, Laugh4, ChargeUp, Thud;
};

}  // namespace zv
