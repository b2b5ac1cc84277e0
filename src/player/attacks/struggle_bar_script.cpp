/*
 * Runs a struggle as a tug of war over Victory: it sinks with time, a press of the shown button
 * lifts it, and a win or a loss at either end stops the struggle. Wrestle does this each frame
 * while Struggling is set, changes the button about once a second, and writes the outcome to her
 * state and the student's. Otherwise Update shrinks the bar and switches its node off.
 */
#include "player/attacks/struggle_bar_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

constexpr float kDecided = 100;
constexpr float kOpponentsPush = 20, kHerPush = 500, kPushPerGrade = 150;
constexpr float kUnitsPerPoint = 6.5f;
constexpr Button kButtons[] = {Button::A, Button::B, Button::X, Button::Y};

}  // namespace

void StruggleBarScript::OnCreate() {
    GetNode().SetLocalScale(0);
    ChooseButton();
}

// Needs at least two glyphs after the marker at 0, or the search for a different button would not
// end.
void StruggleBarScript::ChooseButton() {
    // The new glyph takes over the old one's place, so the tug carries on without a jump.
    const Vec3 place = ButtonPrompts[ButtonID]->GetNode().LocalPosition();
    const int previous = ButtonID;
    while (ButtonID == previous) ButtonID = Random::Range(1, ButtonPrompts.Size());
    CurrentButton = kButtons[ButtonID - 1];
    for (int id = 1; id < ButtonPrompts.Size(); ++id) {
        ButtonPrompts[id]->SetEnabled(id == ButtonID);
        ButtonPrompts[id]->GetNode().SetLocalPosition(place);
    }
}

void StruggleBarScript::Update() {
    if (Struggling) return Wrestle();
    if (GetNode().LocalScale().x > 0.1f) return GetNode().EaseLocalScale(kZero);
    GetNode().SetLocalScale(0).SetActive(false);
}

void StruggleBarScript::Wrestle() {
    Approach(Intensity, 1);
    GetNode().EaseLocalScale(kOne);
    Spikes->Rotate({0, 0, -360 * Time::Delta()});

    Victory -= Time::Delta() * kOpponentsPush * Strength * Intensity;
    // Members of this club win in the same frame.
    if (ClubGlobals::Club == ClubType::MartialArts) Victory = kDecided;
    if (Input::Pressed(CurrentButton)) {
        const int grade = ClassGlobals::PhysicalGrade + ClassGlobals::PhysicalBonus;
        if (Invincible) Victory += kDecided;
        // In a frame of 1/60 second at full Intensity, a press adds 8.3 at grade 0 and 13.3 at
        // grade 2.
        Victory += Intensity * Time::Delta() * (kHerPush + kPushPerGrade * static_cast<float>(grade));
        PlaySound("struggle_push");
    }
    // Makes the exact comparisons below hold at both ends.
    Victory = Clamp(Victory, -kDecided, kDecided);

    Node& glyph = ButtonPrompts[ButtonID]->GetNode();
    glyph.EaseLocalX(Victory * kUnitsPerPoint);
    Spikes->SetLocalX(glyph.LocalPosition().x);

    if (Victory == kDecided) {
        Facet<ZelvireState>(Zelvire).Won = Facet<StudentFate>(Student).Lost = true;
        Struggling = false;
        Victory = 0;
    } else if (Victory != -kDecided) {
        if (!TimerReached(ButtonTimer, 1)) return;
        ChooseButton();
        ButtonTimer = 0;
    } else if (!Invincible) {
        // When Invincible is set, she stays at -100 without losing and can still push back.
        HeroWins();
    }
}

void StruggleBarScript::HeroWins() {
    if (Facet<ZelvireMethods>(Zelvire).Armed()) Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->Drop();
    Facet<ZelvireState>(Zelvire).Lost = Facet<StudentFate>(Student).Won = true;
    Struggling = false;
    Victory = 0;
}

}  // namespace zv
