/*
 * Loads, saves and deletes numbered save slots, and moves a slot's data to and from the store. To
 * save a game, ReadFromGlobals fills Data and Save then writes it out; to resume one, Load reads
 * the file and WriteToGlobals then puts Data into the store. Save alone writes whatever Data holds
 * at the time. Load reports failure by an empty optional, while Save and Delete only log it.
 */
#include "state/save/save_file.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/user_files.h"
#include "state/save/save_xml.h"

namespace zv {
namespace {

/// A slot's file is some hundreds of kilobytes.
constexpr uintmax_t kLargestFile = 32 << 20;

// With an error code, status doesn't throw but returns a type that is neither directory nor
// regular file, so the checks below answer false for a missing path.
std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::status(path, ignored).type();
}

}  // namespace

std::filesystem::path SaveFile::SavesPath() {
    return UserFiles::PathOf("Saves");
}
std::filesystem::path SaveFile::GetSaveFolderPath(int index) {
    return SavesPath() / fmt::format("Save{}", index);
}
std::filesystem::path SaveFile::GetFullSaveFileName(int index) {
    return GetSaveFolderPath(index) / SaveName;
}

bool SaveFile::SavesFolderExists() {
    return TypeOf(SavesPath()) == std::filesystem::file_type::directory;
}
bool SaveFile::SaveFolderExists(int index) {
    return TypeOf(GetSaveFolderPath(index)) == std::filesystem::file_type::directory;
}
bool SaveFile::Exists(int index) {
    return TypeOf(GetFullSaveFileName(index)) == std::filesystem::file_type::regular;
}

std::optional<SaveFile> SaveFile::Load(int index) {
    try {
        const std::filesystem::path path = GetFullSaveFileName(index);
        std::error_code unknown;
        const uintmax_t size = std::filesystem::file_size(path, unknown);
        // An unknown size is left to the read below, which has its own error. The shift turns
        // bytes into MB: 52428800 is reported as 50.
        if (!unknown && size > kLargestFile) {
            throw Error("{} is {} MB, far more than a saved game can be", path.string(), size >> 20);
        }
        const std::optional<std::string> text = ReadFile(path, kLargestFile);
        if (!text) throw Error("cannot read {}", path.string());
        return SaveFile(ReadXml(*text), index);
    } catch (const std::exception& error) {
        LogError("Loading save file {} failed ({}).", index, error.what());
        return std::nullopt;
    }
}

void SaveFile::Delete(int index) {
    std::error_code error;
    // A file that is already absent is no error to remove, so deleting an empty slot logs nothing.
    std::filesystem::remove(GetFullSaveFileName(index), error);
    if (error) LogError("Deleting save file {} failed ({}).", index, error.message());
}

void SaveFile::Save() const {
    try {
        UserFiles::Write(fmt::format("Saves/Save{}/{}", index_, SaveName), WriteXml(Data));
    } catch (const std::exception& error) {
        LogError("Saving save file {} failed ({}).", index_, error.what());
    }
}

void SaveFile::ReadFromGlobals() {
    // The record's type is deduced from each field, so every record is refilled by its own static
    // function.
    SaveFileData::ForEachField(Data,
                               []<class Record>(const char*, Record& record) { record = Record::ReadFromGlobals(); });
}

void SaveFile::WriteToGlobals() const {
    // The store isn't cleared first: a flag that is true there but absent from the save stays
    // true.
    SaveFileData::ForEachField(Data,
                               []<class Record>(const char*, const Record& record) { Record::WriteToGlobals(record); });
}

}  // namespace zv
