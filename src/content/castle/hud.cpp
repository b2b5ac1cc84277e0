/*
 * Builds the heroine's corner of the HUD, with a vial for health, one for experience and her level
 * number, and hands the moving parts to her script. AddHeroineHud needs the heroine and the HUD to
 * be in the level already.
 */
#include "content/castle/castle_effects.h"
#include "content/castle/castle_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "modes/castle/zelmont_script.h"

namespace zv {
namespace {

constexpr Vec2 kVial{34, 190};
constexpr Color kLifeRed = Color::Hex(0xD9482B), kSoulGold = Color::Hex(0xE7B13F);

/// A tall vial whose fill rises from its foot: the fill's y scale is the share that is full.
Node& AddVial(Ui parent, Vec2 at, const Color& color, const char* icon) {
    const Ui groove = parent.Sprite("Pill", at, kVial, palette::kInk);
    // The group lies at the liquid's foot, at -(190 - 10) / 2 = -90. The liquid is 24 by 180 and
    // pivots at its bottom, so a y scale of 0.5 fills it from -90 to 0.
    const Ui fill = groove.Group("Fill", {0, -(kVial.y - 10) / 2});
    zv::Sprite& liquid = fill.Sprite("Pill", {}, kVial - 10.0f, color);
    liquid.Pivot = pivot::kBottom;
    parent.Sprite(icon, at + Vec2(0, -kVial.y / 2 - 28), Vec2(38), color);
    return fill.GetNode();
}

/// A ring of gold that swells and fades about her level when it rises.
Node& LevelUpEffect(Scene& scene) {
    Node& effect = AddEffectTemplate(scene, "LevelUpEffect", 0.8f);
    auto& ring = effect.Add<Sprite>("Ring", Vec2(120));
    ring.Tint = kSoulGold;
    // Both tweens last 0.8 s, the same as the value given to the template, so the ring is fully
    // faded as it ends.
    effect.Add<Tween>(Tween::Scale, Vec3(0.6f), Vec3(2.2f), 0.8f);
    effect.Add<Tween>(Tween::Alpha, Vec3(1), Vec3(0), 0.8f);
    effect.Add<AudioSource>("castle_level_up").Playing();
    return effect;
}

}  // namespace

void AddHeroineHud(CastleLevel& level) {
    ZelvaniaZelmontScript& heroine = level.Zelmont;
    const Ui corner = level.Hud.Anchored(Edge::TopLeft).Group("HeroineHud", {190, -170});
    corner.DarkCard({0, 0}, {300, 290});
    corner.Text("ZELMONT", {0, 112}, text::kHud.Sized(30));
    heroine.HealthBar = AddVial(corner, {-80, -10}, kLifeRed, "Heart");
    heroine.EXPBar = AddVial(corner, {-20, -10}, kSoulGold, "Star");
    corner.Text("LEVEL", {68, 50}, text::kHud.Sized(26));
    heroine.LevelLabel = corner.Text("1", {68, -20}, text::kHud.Sized(84));
    heroine.LevelUpEffect = LevelUpEffect(level.World);
    // Experience starts empty, while the health vial keeps its full scale.
    heroine.EXPBar->SetLocalScale({1, 0, 1});
}

}  // namespace zv
