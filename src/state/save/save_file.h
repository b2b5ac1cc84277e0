#pragma once

#include <filesystem>
#include <optional>

#include "state/save/save_data.h"

namespace zv {

/// A numbered slot holding an XML snapshot of the store. Load, Save and Delete log a failure and carry on.
class SaveFile {
public:
    static constexpr std::string_view SaveName = "Save.txt";

    explicit SaveFile(int index) : index_(index) {}
    SaveFile(SaveFileData data, int index) : Data(std::move(data)), index_(index) {}

    static std::filesystem::path SavesPath();
    static std::filesystem::path GetSaveFolderPath(int index);
    static std::filesystem::path GetFullSaveFileName(int index);
    static bool SavesFolderExists();
    static bool SaveFolderExists(int index);
    static bool Exists(int index);

    static std::optional<SaveFile> Load(int index);
    static void Delete(int index);
    /// A failure leaves the slot's earlier file as it was.
    void Save() const;

    void ReadFromGlobals();
    void WriteToGlobals() const;

    SaveFileData Data;

private:
    int index_;
};

}  // namespace zv
