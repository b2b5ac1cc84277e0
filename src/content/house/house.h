#pragma once

#include "content/ui/interface.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "home/house/home_zelvire_script.h"

namespace zv {

inline constexpr float kBasementFloor = -10;
/// In the basement.
inline constexpr Vec3 kPrisonerChairAt{-0.6f, 0, 1};
inline constexpr float kPrisonerChairYaw = 130;

/// The home scene while it is being built. The bedroom spans x and z from -2.5 to 2.5, and is seen from the north.
struct House {
    Scene& World;
    const Interface& Screen;
    HomeCameraScript& Hub;
    HomeZelvireScript& Zelvire;
    HomeDarknessScript& Darkness;

    /// The patch of floor from which an activity is opened, with its floating label.
    Label& AddTrigger(HomeActivity activity, const Vec3& foot, Vec2 size, const char* text, const Vec3& label_at) const;
    /// The same for an activity that shares another's label.
    void AddTrigger(HomeActivity activity, const Vec3& foot, Vec2 size, Label& label) const;
    void AddSpot(HomeActivity activity, const Vec3& from, const Vec3& towards) const;
    /// A closed window for the activity.
    HomeWindowScript& AddWindow(HomeActivity activity) const;

    /// Puts an activity's behaviour on `node`, with a window, and lets the hub open it.
    template <class Script>
    Script& AddActivity(HomeActivity activity, Node& node) const {
        auto& script = node.Add<Script>();
        Wire(script, activity);
        return script;
    }

private:
    void Wire(HomeActivityScript& script, HomeActivity activity) const;
};

// The rooms, with their lights.
void AddBedroom(const House& house);
void AddBasement(const House& house);
/// The student tied to a chair in the basement, and the menu before her.
void AddPrisoner(const House& house, Node& room);

// The activities, each with its furniture.
void AddExits(const House& house);
void AddBed(const House& house);
void AddConsole(const House& house);
void AddShrine(const House& house);
void AddShelf(const House& house);
/// The school's board on her computer. The phone's portrait grid picks its students once the phone is built.
HomeInternetScript& AddComputer(const House& house, Node& computer);
void LinkComputer(HomeInternetScript& board, PauseScreenScript& phone, StudentDaroMenuScript& grid);
/// The gallery that opens at the corkboard, whose face is towards its +z.
void AddPinnedPhotos(const House& house, Node& board, Label& label);

}  // namespace zv
