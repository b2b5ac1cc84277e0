#pragma once

#include <string>
#include "home/house/home_hub.h"

namespace zv {

/// The cabinet of keepsakes: two single shelves above three rows of three.
class HomeRavozaShrineScript : public HomeActivityScript {
public:
    static constexpr int kRows = 5, kColumns = 3, kSingleRows = 2;

    /// All four by keepsake.
    Array<Ref<Node>> Destinations, Targets;
    Array<std::string> Names, Descs;
    WIRED(Node, RightDoor);
    WIRED(Node, LeftDoor);
    WIRED(Label, NameLabel);
    WIRED(Label, DescLabel);

    float Rotation = 0;
    int X = 1, Y = 3;

    bool InUpperHalf() const { return Y < kSingleRows; }
    int GetCurrentIndex() const { return InUpperHalf() ? Y : X + (Y - kSingleRows) * kColumns + kSingleRows; }
    void UpdateText(int index);

    void Start() override { UpdateText(GetCurrentIndex()); }
    void Update() override;
};

}  // namespace zv
