// The developer's keys: cosmetics, time speed, hair volume and the hidden menu of looks.

#include <algorithm>

#include "engine/scripting.h"
#include "home/phone/pause_screen_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

// Applied by the Minus and Equals keys, which move in steps of 5 between 1 and this ceiling.
constexpr float kMaxTimeScale = 25, kTimeStep = 5;
constexpr float kLeastHairVolume = 0.5f, kMostHairVolume = 2;
/// The menu stays shut up on the roof of the world, where the realms of the other eggs lie.
constexpr float kMenuCeiling = 1000;
// Added instead of 1 while LB is held, for accessories as well as hairstyles.
constexpr int kHairstyleLeap = 10;
// Indices into CyborgParts. The visor can be shown only while the frame is.
constexpr int kCyborgVisor = 1, kCyborgFrame = 2;

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

bool Shown(const Ref<Node>& node) {
    return node && node->IsActive();
}

/// A look from the menu; `closes` when the key, not the look, shuts the menu.
struct EggKey {
    zv::Key Pressed;
    void (ZelvireScript::*Look)();
    bool Closes = false;
};

}  // namespace

// EyewearID names the step that the next press will show: every piece is hidden first, then the
// step's own pieces come on and the id moves up. From 0 the presses show the right patch, the
// left, both, the KONGlasses and the MemeGlasses, leaving the id at 5.
void ZelvireScript::CycleEyewear() {
    // A size above the frame's index, 2, proves that both indices exist, so the array is never
    // read past its end.
    const bool has_visor = CyborgParts.Size() > kCyborgFrame;
    if (has_visor) Show(CyborgParts[kCyborgVisor], false);
    for (const Ref<Node>& piece : {MemeGlasses, KONGlasses, EyepatchR, EyepatchL}) Show(piece, false);
    switch (EyewearID++) {
        case 0:
            Show(EyepatchR, true);
            break;
        case 1:
            Show(EyepatchL, true);
            break;
        case 2:
            Show(EyepatchR, true);
            Show(EyepatchL, true);
            break;
        case 3:
            Show(KONGlasses, true);
            break;
        case 4:
            Show(MemeGlasses, true);
            break;
        case 5:
            // With the frame showing, this press shows the visor and leaves the id at 6, and the
            // next one falls to the default and bares her face. Without it, this press is already
            // the bare one and the round starts again at 0.
            if (has_visor && Shown(CyborgParts[kCyborgFrame]))
                Show(CyborgParts[kCyborgVisor], true);
            else
                EyewearID = 0;
            break;
        default:
            EyewearID = 0;
            break;
    }
}

// Held keys pass the frame's time as the change, so the volume moves by one a second: 0.5 to 2
// takes a second and a half. Clamping the stored value, not just the scale, lets the opposite key
// act at once at either end.
void ZelvireScript::ScaleHairLocks(float change) {
    HairVolume = std::clamp(HairVolume + change, kLeastHairVolume, kMostHairVolume);
    RightHairLock->SetLocalScale(HairVolume);
    LeftHairLock->SetLocalScale(HairVolume);
}

void ZelvireScript::UpdateDebugFunctionality() {
    // A time scale of 0 means that the game already stands still, so Escape is ignored then.
    if (Input::Pressed(Key::Escape) && !Aiming && CanMove && Time::Scale() > 0) PauseScreen->JumpToQuit();
    if (Input::Pressed(Key::P)) CycleEyewear();
    if (Input::Pressed(Key::H)) {
        Hairstyle += Input::Held(Button::LB) ? kHairstyleLeap : 1;
        UpdateHair();
    }
    // Stepping back needs H held, and the press of H has already gone one forward: from 5, H and
    // then Left twice gives 6, 5, 4.
    if (Input::Held(Key::H) && Input::Pressed(Key::Left)) {
        --Hairstyle;
        UpdateHair();
    }
    // Read before the menu can change below. While the menu is open, O belongs to the Punch look
    // and must not step the accessory too.
    const bool menu_shown = Shown(EasterEggMenu);
    if (Input::Pressed(Key::O) && !menu_shown) {
        // The old accessory is hidden before the id moves, because its index is lost afterwards.
        // An id of 0 stands for none, hence the test.
        if (AccessoryID > 0) Show(Accessories[AccessoryID], false);
        AccessoryID += Input::Held(Button::LB) ? kHairstyleLeap : 1;
        UpdateAccessory();
    }
    if (Input::Held(Key::O) && Input::Pressed(Key::Left)) {
        if (AccessoryID > 0) Show(Accessories[AccessoryID], false);
        --AccessoryID;
        UpdateAccessory();
    }
    const bool debug_shown = Shown(DebugMenu);
    if (!NoDebug && !debug_shown) {
        // Below 6 the scale drops straight to 1, so the way down is 25, 20, 15, 10, 5, 1 and never
        // reaches 0.
        if (Input::Pressed(Key::Minus)) Time::SetScale(Time::Scale() < kTimeStep + 1 ? 1 : Time::Scale() - kTimeStep);
        // The first press goes from 1 to 5 rather than to 6, which keeps the later steps on
        // multiples of 5.
        if (Input::Pressed(Key::Equals))
            Time::SetScale(Time::Scale() < kTimeStep ? kTimeStep : std::min(Time::Scale() + kTimeStep, kMaxTimeScale));
    }
    if (Input::Held(Key::Period)) ScaleHairLocks(Time::Delta());
    if (Input::Held(Key::Comma)) ScaleHairLocks(-Time::Delta());
    if (Input::Pressed(Key::Z) && NoDebug) return;

    // Everything below belongs to the menu. A look that sets Egg shuts this gate behind it, while
    // looks that leave Egg alone, such as Pose or KON, can be followed by another.
    if (NoDebug || !CanMove || Egg || GetNode().Position().y >= kMenuCeiling) return;
    if (Input::Pressed(Key::Slash)) {
        Show(DebugMenu, false);
        Show(EasterEggMenu, !Shown(EasterEggMenu));
    }
    // Asks again instead of using menu_shown, since the slash key may have toggled the menu a
    // moment ago.
    if (Shown(EasterEggMenu) && !Egg) PickEggLook();
}

// Each row ties a key to a member function without arguments. Rows that do not set Closes, such as
// Punish and Slend, have looks that call CloseEggMenu() themselves.
void ZelvireScript::PickEggLook() {
    using Z = ZelvireScript;
    static constexpr EggKey kKeys[] = {
        {Key::P, &Z::Punish},
        {Key::Z, &Z::Slend},
        {Key::B, &Z::Sukeban},
        {Key::C, &Z::Cirno},
        {Key::H, &Z::HateEmptyHanded},
        {Key::T, &Z::TitanAttack},
        {Key::G, &Z::GaloSengen},
        {Key::J, nullptr},
        {Key::K, &Z::Kong, true},
        {Key::L, &Z::Agent},
        {Key::N, &Z::Robe},
        {Key::S, &Z::Spook, true},
        {Key::F, &Z::Falcon, true},
        {Key::X, &Z::X, true},
        {Key::O, &Z::Punch, true},
        {Key::U, &Z::BadTime, true},
        {Key::Y, &Z::CyborgNinja, true},
        {Key::E, &Z::Ebola, true},
        {Key::Q, &Z::Samus, true},
        {Key::W, nullptr},
        {Key::R, &Z::Pose, true},
        {Key::V, &Z::Long, true},
        {Key::Digit6, &Z::HairBlades, true},
        {Key::Digit7, &Z::Tornado, true},
        {Key::Digit8, &Z::GenderSwap, true},
        {Key::Keypad5, &Z::SwapMesh, true},
        // Three looks that no other key reaches.
        {Key::Digit9, &Z::MareviAI, true},
        {Key::Digit0, &Z::Witch, true},
        {Key::Keypad4, &Z::KON, true},
        {Key::A, &Z::OccultLeader, true},
        {Key::I, &Z::Weightless, true},
    };
    // The first matching row wins, so at most one look starts in a frame; with P and Z pressed
    // together, P is taken.
    const EggKey* pressed = std::ranges::find_if(kKeys, [](const EggKey& row) { return Input::Pressed(row.Pressed); });
    // Rows with a null look, J and W, are found but do nothing.
    if (pressed == std::end(kKeys) || !pressed->Look) return;
    // A look that the scene has not dressed stays dimmed in the menu, and its key does nothing.
    if (!EggLookReady(pressed->Pressed)) return;
    if (pressed->Closes) CloseEggMenu();
    (this->*pressed->Look)();
}

// Shared by PickEggLook() and the menu's dimming, so the two agree. It asks for what a look cannot
// do without; a texture such as CyborgFace is not asked for, because Dress() skips a null one. A
// look without a case counts as ready, so a new one that follows a reference unchecked needs a
// case here.
bool ZelvireScript::EggLookReady(Key key) const {
    switch (key) {
        case Key::P:
            // Punish() reads textures 0 and 1, hence a size above 1.
            return PunishedMesh && PunishedTextures.Size() > 1;
        case Key::Z:
            return SlenderUniform && SlenderHair.Size() > 1;
        case Key::B:
            return static_cast<bool>(SukebanUniform);
        case Key::C:
            return CirnoUniform && CirnoWings;
        case Key::H:
            return static_cast<bool>(HatefulUniform);
        case Key::T:
            return static_cast<bool>(TitanTexture);
        case Key::G:
            return static_cast<bool>(GaloArms);
        case Key::L:
            return static_cast<bool>(AgentSuit);
        case Key::F:
            return FalconBody && FalconHelmet;
        case Key::X:
            return static_cast<bool>(XBody);
        case Key::O:
            return SaitamaSuit && Cape;
        case Key::U:
            return SansTexture && Jersey;
        case Key::Y:
            return CyborgBody && CostumeMesh;
        case Key::E:
            return EbolaUniform && EbolaWings;
        case Key::Q:
            return SamusBody && CostumeMesh;
        case Key::V:
            return static_cast<bool>(LongUniform);
        case Key::Digit6:
            return static_cast<bool>(BladeHair);
        case Key::Digit7:
            return CostumeTexture && CostumeMesh && TornadoHair;
        case Key::Digit8:
            return static_cast<bool>(Kun);
        case Key::Keypad5:
            return NewMesh && NewFace;
        case Key::Digit9:
            return static_cast<bool>(Marevi);
        case Key::Digit0:
            return WitchBody && CostumeMesh;
        case Key::Keypad4:
            return static_cast<bool>(KONTexture);
        default:
            return true;
    }
}

// Hate() itself leaves her hands alone, so emptying them is added here for the menu.
void ZelvireScript::HateEmptyHanded() {
    EmptyHands();
    Hate();
}

void ZelvireScript::TitanAttack() {
    StudentManager->AttackOnTitan();
    AttackOnTitan();
}

// Only raises the flag for her; ScaleForLooks() reads it and enlarges her arms and head.
void ZelvireScript::Kong() {
    StudentManager->Kong();
    DK = true;
}

void ZelvireScript::Spook() {
    Egg = true;
    StudentManager->Spook();
}

void ZelvireScript::OccultLeader() {
    StudentManager->ChangeOccultLeader();
}

void ZelvireScript::Weightless() {
    StudentManager->NoGravity = true;
}

}  // namespace zv
