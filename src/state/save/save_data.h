/*
 * Turns the key tables of the globals classes into plain structs for a save file, and copies
 * between these and the store. Each table is expanded for fields, reading, writing and visiting,
 * so a key added to a table takes part in all four. ReadFromGlobals takes a record from the store
 * and WriteToGlobals puts one back. SaveFileData holds the records together, and its ForEachField
 * passes them one by one to a visitor.
 */
#pragma once

#include "state/containers.h"
#include "state/globals/application_globals.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"
#include "state/globals/collectible_globals.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/date_globals.h"
#include "state/globals/dating_globals.h"
#include "state/globals/event_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/pose_mode_globals.h"
#include "state/globals/ravoza_globals.h"
#include "state/globals/save_file_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"
#include "state/globals/zelvania_globals.h"

namespace zv {

/// A collection of flags is saved as the set of its true ids, any other as a dictionary.
template <class Id, class T>
using SavedCollection =
    std::conditional_t<std::same_as<T, bool>, SerializableHashSet<Id>, SerializableDictionary<Id, T>>;

// Finds its entries through the collection's id list, so a value whose id isn't listed is not
// saved.
template <class Id, class T>
SavedCollection<Id, T> Snapshot(const StoredCollection<Id, T>& stored) {
    SavedCollection<Id, T> saved;
    for (const Id& id : stored.Keys()) {
        if constexpr (std::same_as<T, bool>) {
            // Ids set to false are listed too, but a set can only express true. With StudentDead
            // true for 7 and false for 3, just 7 is saved.
            if (stored.Get(id)) saved.Add(id);
        } else {
            // Here a listed value is kept even when it is 0, so that Restore can write that 0 back
            // over another number.
            saved.Add(id, stored.Get(id));
        }
    }
    return saved;
}

/// Adds to what the store holds: ids that the record lacks keep their values.
template <class Id, class T>
void Restore(const StoredCollection<Id, T>& stored, const SavedCollection<Id, T>& saved) {
    for (const auto& entry : saved) {
        if constexpr (std::same_as<T, bool>) {
            // Set also enters the id in the collection's list, so a restored flag is found by the
            // next Snapshot.
            stored.Set(entry, true);
        } else {
            stored.Set(entry.first, entry.second);
        }
    }
}

// The records of a save file, in the file's order, each with the key table of its globals class.
#define ZV_SAVE_RECORDS(RECORD)                \
    RECORD(Application, ZV_APPLICATION_KEYS)   \
    RECORD(Class, ZV_CLASS_KEYS)               \
    RECORD(Club, ZV_CLUB_KEYS)                 \
    RECORD(Collectible, ZV_COLLECTIBLE_KEYS)   \
    RECORD(Conversation, ZV_CONVERSATION_KEYS) \
    RECORD(Date, ZV_DATE_KEYS)                 \
    RECORD(Dating, ZV_DATING_KEYS)             \
    RECORD(Event, ZV_EVENT_KEYS)               \
    RECORD(Game, ZV_GAME_KEYS)                 \
    RECORD(Home, ZV_HOME_KEYS)                 \
    RECORD(MissionMode, ZV_MISSION_MODE_KEYS)  \
    RECORD(Option, ZV_OPTION_KEYS)             \
    RECORD(Player, ZV_PLAYER_KEYS)             \
    RECORD(PoseMode, ZV_POSE_MODE_KEYS)        \
    RECORD(SaveFile, ZV_SAVE_FILE_KEYS)        \
    RECORD(Scheme, ZV_SCHEME_KEYS)             \
    RECORD(School, ZV_SCHOOL_KEYS)             \
    RECORD(Ravoza, ZV_RAVOZA_KEYS)             \
    RECORD(Student, ZV_STUDENT_KEYS)           \
    RECORD(Task, ZV_TASK_KEYS)                 \
    RECORD(Zelvania, ZV_ZELVANIA_KEYS)

// The braces zero the numbers and flags, which would otherwise be indeterminate in a record not
// made by ReadFromGlobals.
#define ZV_FIELD_VALUE(T, Name) T Name{};
#define ZV_FIELD_EACH(Id, T, Name) SavedCollection<Id, T> Name;
#define ZV_READ_VALUE(T, Name) data.Name = Source::Name.Get();
#define ZV_READ_EACH(Id, T, Name) data.Name = Snapshot(Source::Name);
// Assigning to a Stored writes to the store: in PlayerSaveData the line for Kills sets the key
// "Kills". Unlike ids that a collection lacks, a single value is overwritten even when the record
// holds only its default.
#define ZV_WRITE_VALUE(T, Name) Source::Name = data.Name;
// Id and T are deduced from the StoredCollection alone, since they can't be deduced through the
// conditional type behind SavedCollection.
#define ZV_WRITE_EACH(Id, T, Name) Restore(Source::Name, data.Name);
// The visitor gets the field by reference, const or not as the record is, so one visit function
// serves both filling a record and reading it.
#define ZV_VISIT_VALUE(T, Name) visit(#Name, data.Name);
#define ZV_VISIT_EACH(Id, T, Name) visit(#Name, data.Name);

/// `PlayerSaveData` and its siblings: a snapshot of one globals class, with a field for each of its keys.
#define ZV_DECLARE_RECORD(Area, KEYS)                                                                  \
    struct Area##SaveData {                                                                            \
        using Source = Area##Globals;                                                                  \
        KEYS(ZV_FIELD_VALUE, ZV_FIELD_EACH)                                                            \
        static Area##SaveData ReadFromGlobals() {                                                      \
            Area##SaveData data;                                                                       \
            KEYS(ZV_READ_VALUE, ZV_READ_EACH)                                                          \
            return data;                                                                               \
        }                                                                                              \
        static void WriteToGlobals(const Area##SaveData& data) { KEYS(ZV_WRITE_VALUE, ZV_WRITE_EACH) } \
        static void ForEachField(auto& data, auto visit) { KEYS(ZV_VISIT_VALUE, ZV_VISIT_EACH) }       \
    };
// Makes one struct for each record. Date, for example, gives DateSaveData with the fields Week and
// Weekday and with DateGlobals as its Source, so the first word of a RECORD line must match the
// name of a globals class.
ZV_SAVE_RECORDS(ZV_DECLARE_RECORD)

#define ZV_FIELD_RECORD(Area, KEYS) Area##SaveData Area##Data;
#define ZV_VISIT_RECORD(Area, KEYS) visit(#Area "Data", data.Area##Data);

/// The root of a save file: `PlayerData`, `SchoolData` and so on.
struct SaveFileData {
    // Declares a member for each record, such as DateData, which ForEachField visits under that
    // same name.
    ZV_SAVE_RECORDS(ZV_FIELD_RECORD)

    /// Calls `visit(name, field)` in the file's order.
    static void ForEachField(auto& data, auto visit) { ZV_SAVE_RECORDS(ZV_VISIT_RECORD) }
};

}  // namespace zv
