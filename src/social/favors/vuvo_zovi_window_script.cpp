/*
 * Swings a window open and drops queued items one at a time, using ItemsToDrop as a stack whose
 * top is Orders.
 */
#include "social/favors/vuvo_zovi_window_script.h"

#include "engine/scripting.h"

namespace zv {

void VuvoZoviWindowScript::DropObject() {
    Test = Dropped = false;
    Rotation = Timer = 0;
    Drop = Open = true;
}

void VuvoZoviWindowScript::Order(int drop) {
    // Slot 0 stays unused. Ordering 3 and then 5 fills slots 1 and 2, and 5 falls first.
    ++Orders;
    ItemsToDrop[Orders] = drop;
    DropObject();
}

void VuvoZoviWindowScript::Update() {
    if (Drop) {
        Ease(Rotation, kOpenAngle);
        GetNode().SetLocalYaw(Rotation);
        Timer += Time::Delta();
        if (Timer > kSecondsApart) {
            if (Orders >= 1) {
                Instantiate(*Drops[ItemsToDrop[Orders]], DropPoint->Position());
                Timer = 0;
                --Orders;
            } else {
                // The last fall set Timer to 0, so the window snaps shut about 3 seconds after it.
                Open = false;
                if (Timer > kShutsAfter) {
                    GetNode().SetLocalYaw(0);
                    Drop = false;
                }
            }
        }
    }
    if (Test) DropObject();
}

}  // namespace zv
