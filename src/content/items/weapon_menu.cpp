/*
 * Builds one weapon menu in two layouts, a cross of slots for the pad and a strip of slots for the
 * keyboard, both driven by a single script on the cross's node. Both layouts walk the slots from 1
 * to the mask's, gather the sprites in slot order and hand whole arrays to the script. The
 * obstacle detector gets a hidden cross from either layout, set over the container slot. The
 * protagonist and her obstacle detector must exist by then, as both are used at once.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "player/input/input_device_script.h"
#include "player/input/input_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/world/obstacle_detector_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

constexpr Color kSlotColor = Color::Hex(0xD9CDB2);
/// By slot; a pocket's is replaced by its weapon's.
constexpr const char* kIcons[] = {"", "Weapon1", "Weapon1", "SlotCase", "SlotHands", "SlotMask"};
constexpr const char* kCaptions[] = {"", "Pocket", "Pocket", "Case", "Hands", "Mask"};

struct SlotSprites {
    Array<Ref<Sprite>> BG{nullptr}, Outline{nullptr}, Item{nullptr};

    void Add(Ui slot, float size) {
        // Read before BG grows. The arrays start with one null, so the size is the number of the
        // slot being added: 1 on the first call, 5 for the mask.
        const char* icon = kIcons[BG.Size()];
        BG.Add(slot.Patch({}, Vec2(size - 6), kSlotColor));
        Outline.Add(slot.Sprite("SlotFrame", {}, Vec2(size)));
        Item.Add(slot.Sprite(icon, {}, Vec2(size * 0.84f)));
    }
};

Node& AddCross(Ui slot, float size) {
    return slot.Sprite("Cross", {}, Vec2(size), palette::kVermilion).GetNode().SetActive(false);
}

void AddPadCross(WeaponMenuScript& menu, Ui cross, ObstacleDetectorScript& detector) {
    // By slot, with entry 0 unused. Hands and mask share one arm, 120 apart, which leaves a gap of
    // 8 between frames of 112. A caption at -122 under the hands would land on the mask, so small
    // slots have theirs at the side.
    const Vec2 places[] = {{}, {-340, 0}, {340, 0}, {0, 340}, {0, -190}, {0, -310}};
    SlotSprites sprites;
    for (int n = 1; n <= WeaponMenuScript::kMaskSlot; ++n) {
        const Ui slot = cross.Group("Slot", places[n]);
        const bool small = n >= WeaponMenuScript::kHandsSlot;
        sprites.Add(slot, small ? 112 : 190);
        slot.Text(kCaptions[n], small ? Vec2(-72, 0) : Vec2(0, -122), small ? text::kHud.Right() : text::kHud);
        if (n == WeaponMenuScript::kContainerSlot) detector.ControllerX = AddCross(slot, 150);
    }
    const Ui cursor = cross.Group("Button", places[1]);
    cursor.Sprite("Disc", {62, -30}, Vec2(68), palette::kVermilion);
    cursor.Glyph(Control::A, {62, -30});
    menu.Button = cursor.GetNode();
    menu.BG = sprites.BG;
    menu.Outline = sprites.Outline;
    menu.Item = sprites.Item;
}

void AddKeyStrip(WeaponMenuScript& menu, Ui strip, ObstacleDetectorScript& detector) {
    // The key of each slot, with entry 0 unused. A slot stands where its key does in the row: slot
    // 4 has key 1 and goes to (1 - 3) * 140 = -280, left of slot 1 with key 2 at -140.
    constexpr int kKeys[] = {0, 2, 3, 4, 1, 5};
    SlotSprites sprites;
    for (int n = 1; n <= WeaponMenuScript::kMaskSlot; ++n) {
        const Ui slot = strip.Group("Slot", {(kKeys[n] - 3) * 140, 0});
        sprites.Add(slot, 128);
        slot.Sprite(fmt::format("Key{}", kKeys[n]), {0, -82}, Vec2(48));
        if (n == WeaponMenuScript::kContainerSlot) detector.KeyboardX = AddCross(slot, 100);
    }
    menu.KeyboardBG = sprites.BG;
    menu.KeyboardOutline = sprites.Outline;
    menu.KeyboardItem = sprites.Item;
}

}  // namespace

void AddWeaponMenu(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    Panel& cross = day.Hud().Panel("WeaponMenu");
    Panel& strip = day.Hud().Panel("KeyboardMenu", {0, -300});
    auto& menu = cross.GetNode().Add<WeaponMenuScript>();
    menu.Panel = cross;
    menu.KeyboardPanel = strip;
    menu.KeyboardMenu = strip.GetNode();
    AddPadCross(menu, cross, *Facet<ZelvireRig>(zelvire).ObstacleDetector);
    AddKeyStrip(menu, strip, *Facet<ZelvireRig>(zelvire).ObstacleDetector);
    day.Link(menu.Zelvire, menu.InputDevice, menu.IM);
    Facet<ZelvireScreen>(zelvire).WeaponMenu = menu;
}

}  // namespace zv
