/*
 * Sews collars, neckwear, fastenings and belts onto the trunk as thin pieces of mesh.
 * `AddTrimmings` picks the pieces by cut and level of detail; `Tailor` turns their spans into rows
 * of points, which `Over` lifts off the trunk's surface by layer. The layer numbers are thus
 * shared by all the pieces: one that must show above another needs a higher number. When the
 * sewing is done, the new vertices get the trunk's skin weights, so the cloth bends with the body.
 */
#include <algorithm>

#include "content/figures/atlas.h"
#include "content/figures/body.h"

namespace zv {
namespace {

constexpr float kThroat = 1.306f;
constexpr float kLayer = 0.0022f;

/// Where a piece of cloth begins and ends across the chest at one height.
struct Span {
    // `From` and `To` are x in metres, positive on the wearer's right. Equal values end the piece
    // in a point.
    float Y, From, To;
};

/// Sews flat pieces onto the trunk.
class Tailor {
public:
    Tailor(MeshBuilder& builder, Detail detail) : b_(builder), detail_(detail) {}

    /// Spans run downwards; higher layers lie over lower ones.
    void Sew(Patch patch, int layer, std::initializer_list<Span> spans, bool back = false) {
        // Three columns of points, one row for each height. The middle one lets a wide piece
        // follow the curve of the chest.
        std::vector<Vec3> from, middle, to;
        const auto row = [&](const Span& span) {
            from.push_back(Over(span.From, span.Y, layer, back));
            middle.push_back(Over((span.From + span.To) / 2, span.Y, layer, back));
            to.push_back(Over(span.To, span.Y, layer, back));
        };
        const Span* above = nullptr;
        float widest = 0;
        for (const Span& span : spans) {
            // Bend with the trunk wherever it bends.
            for (auto section = Trunk().Sections.rbegin(); above && section != Trunk().Sections.rend(); ++section) {
                // Skips sections outside the gap between two spans, and those within 8 mm of
                // either, which would make slivers. For the others the edges are interpolated:
                // between spans at 1.3 and 1.2, a section at 1.25 has t = 0.5. The walk runs
                // backwards through the sections because rows must go downwards.
                if (section->Y >= above->Y - 0.008f || section->Y <= span.Y + 0.008f) continue;
                const float t = (above->Y - section->Y) / (above->Y - span.Y);
                row({section->Y, Lerp(above->From, span.From, t), Lerp(above->To, span.To, t)});
            }
            row(span);
            // The given spans are enough here, as an interpolated row cannot be wider than the
            // wider of its two ends.
            widest = std::max(widest, std::abs(span.To - span.From));
            above = &span;
        }
        const Vec3 outward(0, 0.3f, back ? -1 : 1);
        Use(b_, patch);
        // Replaces the strips' own normals with the trunk's, so that a piece is shaded as part of
        // the rounded body and not as a flat patch.
        b_.Modify(
            [&] {
                Strip(b_, from, widest > 0.11f ? middle : to, outward);
                if (widest > 0.11f) Strip(b_, middle, to, outward);
            },
            [&](Vertex& vertex) { vertex.Normal = NormalAt(vertex.Position); });
    }

    // Give the spans for one side; a `From` of 0 makes the two halves meet at the middle.
    void SewPair(Patch patch, int layer, std::initializer_list<Span> spans, bool back = false) {
        b_.MirrorX([&] { Sew(patch, layer, spans, back); });
    }

    void AddCollar(Collar collar) {
        switch (collar) {
            case Collar::Lapels:
                ShirtFront(1.09f);
                SewPair(Patch::Collar, 3,
                        {{kThroat, 0.04f, 0.062f}, {1.235f, 0.036f, 0.088f}, {1.075f, -0.002f, 0.006f}});
                break;
            case Collar::Vee:
                ShirtFront(1.17f);
                SewPair(Patch::Collar, 5,
                        {{kThroat, 0.042f, 0.06f}, {1.275f, 0.04f, 0.06f}, {1.17f, 0, 0.016f}, {1.148f, 0, 0}});
                break;
            case Collar::Sailor:
                SewPair(Patch::Collar, 2, {{kThroat, 0.032f, 0.07f}, {1.275f, 0.035f, 0.118f}, {1.17f, 0, 0.02f}});
                SewPair(Patch::Collar, 2, {{kThroat, 0, 0.06f}, {1.275f, 0, 0.105f}, {1.17f, 0, 0.1f}}, true);
                break;
            case Collar::Wrap:
                ShirtFront(1.2f);
                Sew(Patch::Collar, 3, {{kThroat, -0.06f, -0.032f}, {1.2f, -0.022f, 0.012f}});
                Sew(Patch::Collar, 4, {{kThroat, 0.032f, 0.06f}, {1.2f, -0.012f, 0.022f}, {0.98f, -0.085f, -0.055f}});
                break;
            case Collar::Round:
                SewPair(
                    Patch::Collar, 3,
                    {{kThroat, 0, 0.06f}, {1.275f, 0.004f, 0.084f}, {1.25f, 0.016f, 0.072f}, {1.24f, 0.034f, 0.054f}});
                break;
            default:
                break;
        }
        // The band round the neck comes after the switch, so collars that have no case above get
        // one too.
        if (detail_ != Detail::Near) return;
        const bool shirt = collar == Collar::Lapels || collar == Collar::Vee;
        const Patch band = shirt ? Patch::Shirt : Patch::Collar;
        const float top = collar == Collar::Standing ? 1.338f : 1.326f;
        Use(b_, band).Loft({LoftRing::Ellipse({0, 1.3f, -0.007f}, {0.06f, 0.055f}, 8),
                            LoftRing::Ellipse({0, top, -0.007f}, {0.042f, 0.042f}, 8)},
                           false, true);
        if (shirt || collar == Collar::Shirt) {
            // The shade stays on the builder until it is changed, so it must go back to 1 or later
            // pieces would come out grey.
            b_.Paint(Grey(0.93f));
            SewPair(band, 5, {{1.312f, 0, 0.04f}, {1.29f, 0.008f, 0.052f}, {1.262f, 0.034f, 0.04f}});
            b_.Paint(Grey(1));
        }
    }

    void AddNeckwear(const Cut& cut) {
        const bool tucked = cut.Collar == Collar::Lapels || cut.Collar == Collar::Vee;
        // The tie's point lies 0.02 above `tip`. For a vee that is 1.18, just over the shirt's
        // point at 1.17, and for lapels 1.12 over 1.09, so the tie ends within the opening.
        const float tip = cut.Collar == Collar::Vee ? 1.16f : tucked ? 1.1f : 1.06f;
        const float knot = cut.Collar == Collar::Sailor ? 1.18f : 1.272f;
        switch (cut.Neckwear) {
            case Neckwear::Tie:
                Sew(Patch::Tie, 4,
                    {{1.3f, -0.014f, 0.014f},
                     {1.275f, -0.007f, 0.007f},
                     {tip + 0.05f, -0.018f, 0.018f},
                     {tip + 0.02f, 0, 0}});
                break;
            case Neckwear::Bow:
                Bow(knot, 0.05f, 0.07f);
                break;
            case Neckwear::Scarf:
                Bow(knot, 0, 0.11f);
                break;
            case Neckwear::None:
                break;
        }
    }

    void AddFastenings(const Cut& cut) {
        // Buttons go down from here in steps of 8.2 cm: three under lapels sit at 1.05, 0.968 and
        // 0.886. The hem is not considered, so the cut's count must fit its length.
        const float first = cut.Collar == Collar::Lapels ? 1.05f : cut.Neckwear == Neckwear::None ? 1.24f : 1.14f;
        for (int i = 0; i < cut.Buttons; ++i) {
            Use(b_, Patch::Button).Disc(Over(0, first - 0.082f * i, 3, false), 0.009f, kForward, 6);
        }
        if (cut.Collar == Collar::Lapels) {
            SewPair(Patch::Trim, 3, {{1.08f, 0, 0.002f}, {cut.TopHem + 0.07f, 0, 0.002f}, {cut.TopHem, 0.0f, 0.022f}});
        }
        if (cut.Pockets) {
            SewPair(Patch::Trim, 4, {{0.955f, 0.055f, 0.112f}, {0.937f, 0.056f, 0.114f}});
            // Sewn once, not as a pair, so it appears on the wearer's left alone.
            Sew(Patch::Button, 3, {{1.17f, -0.098f, -0.072f}, {1.15f, -0.098f, -0.072f}, {1.138f, -0.085f, -0.085f}});
        }
        if (cut.Zip) Sew(Patch::Trim, 3, {{kThroat, -0.004f, 0.004f}, {cut.TopHem, -0.004f, 0.004f}});
    }

    void AddBelt() {
        const int sides = ByDetail(detail_, 14, 8, 6);
        Use(b_, Patch::Tie)
            .Loft({Trunk().Ring(0.95f, sides, 0.009f), Trunk().Ring(0.995f, sides, 0.008f)}, false, false);
    }

private:
    // Halving x turns the normals more to the front or back than the surface itself. The upward
    // part fades in between 1.2 and 1.31, where the trunk slopes to the shoulders.
    static Vec3 NormalAt(Vec3 at) { return Normalized(Vec3(at.x * 0.5f, 0.12f * SmoothStep(1.2f, 1.31f, at.y), at.z)); }

    static Vec3 Over(float x, float y, int layer, bool back) {
        const Vec3 at = Trunk().Surface(x, y, back);
        // Layer 2 lies 1 + 2 * 2.2 = 5.4 mm off the trunk and layer 5 lies 12 mm off. The first
        // millimetre keeps even layer 0 clear of the surface.
        return at + NormalAt(at) * (0.001f + kLayer * layer);
    }

    void ShirtFront(float point) {
        Sew(Patch::Shirt, 2,
            {{kThroat, -0.04f, 0.04f}, {1.296f, -0.042f, 0.042f}, {1.24f, -0.044f, 0.044f}, {point, 0, 0}});
    }

    void Bow(float y, float wing, float tails) {
        SewPair(Patch::Tie, 6, {{y, 0, 0.008f}, {y - tails * 0.8f, 0.008f, 0.032f}, {y - tails, 0.014f, 0.014f}});
        const Vec3 knot = Over(0, y, 7, false);
        Use(b_, Patch::Tie);
        // A scarf passes 0 and gets just the tails and the knot. Each wing starts from a ring of
        // four equal points, so it fans out of the knot.
        if (wing > 0) {
            b_.MirrorX([&] {
                const Vec3 end = knot + Vec3(wing, -0.004f, 0.002f);
                b_.Loft({LoftRing{std::vector(4, knot)},
                         LoftRing{{end + Vec3(-0.004f, 0.02f, -0.008f), end + Vec3(-0.01f, 0, 0.012f),
                                   end + Vec3(0, -0.02f, 0.008f), end + Vec3(0, 0, -0.008f)}}});
            });
        }
        if (detail_ == Detail::Near) b_.Paint(Grey(0.85f)).Sphere(knot + Vec3(0, 0, 0.002f), 0.011f, 5).Paint(Grey(1));
    }

    MeshBuilder& b_;
    Detail detail_;
};

}  // namespace

void AddTrimmings(MeshBuilder& b, const Cut& cut, Detail detail) {
    Tailor tailor(b, detail);
    const auto sew = [&] {
        if (cut.Bib) tailor.SewPair(Patch::Trim, 3, {{1.22f, 0, 0.07f}, {0.96f, 0, 0.095f}});
        // From afar, any neckwear shrinks to one small triangle, and collar, belt and fastenings
        // are dropped. The bib stays, as it is sewn before this test.
        if (detail == Detail::Far) {
            if (cut.Neckwear != Neckwear::None) tailor.Sew(Patch::Tie, 2, {{1.27f, -0.035f, 0.035f}, {1.2f, 0, 0}});
            return;
        }
        tailor.AddCollar(cut.Collar);
        tailor.AddNeckwear(cut);
        if (cut.Belt) tailor.AddBelt();
        if (detail == Detail::Near) tailor.AddFastenings(cut);
    };
    b.Modify(sew, [](Vertex& vertex) { vertex.Skin = TrunkWeights(vertex.Position.y); });
}

}  // namespace zv
