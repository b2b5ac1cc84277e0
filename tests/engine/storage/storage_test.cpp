/*
 * Tests preferences, assets and user files against restarts, hostile paths, links, damaged
 * databases, failed commits and killed processes. Tests on the fixture use its runtime and data
 * folder; the others open Storage on temporary folders of their own, often twice, to see what
 * really reached the disk. The last test forks a writer and kills it at varying moments to show
 * that a frame's changes are stored whole or not at all.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>

#include "engine/core/notices.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/storage/storage.h"
#include "engine/storage/user_files.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossARestart) {
    Prefs::SetInt("erased", 1);
    // The frame's end commits the key, so DeleteAll has to remove it from the store and not just
    // from memory.
    RunFrames();
    Prefs::DeleteAll();
    Prefs::SetInt("int", -5);
    Prefs::SetFloat("whole float", 3);
    Prefs::SetFloat("float", 0.1f);
    // The key holds a quote and SQL, which must be stored as plain text. Its value looks like a
    // number, but must stay a string.
    Prefs::SetString("'; DROP TABLE prefs; --", "12");
    Restart();

    EXPECT_EQ(Prefs::Keys().size(), 4);
    EXPECT_EQ(Prefs::GetInt("int"), -5);
    EXPECT_EQ(Prefs::GetFloat("whole float"), 3);
    // A float of 3 is not an int, so reading it as one gives the fallback 9.
    EXPECT_EQ(Prefs::GetInt("whole float", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs; --"), "12");
}

TEST_F(StorageTest, NoPathLeavesTheAssetFolder) {
    // User files lie in the data folder itself, one level above the assets, so a single step
    // upwards would reach this one.
    UserFiles::Write("secret.txt", "secret");
    ASSERT_TRUE(Assets::Write("Photographs/a.txt", "mine"));
    // Three spellings of one file: the scheme may be in either case, and extra slashes and dots
    // don't matter.
    for (const char* path : {"Photographs/a.txt", "file:///Photographs/a.txt", "File:///./Photographs//a.txt"}) {
        EXPECT_EQ(Assets::Read(path), "mine") << path;
    }
    const std::string absolute = DataFolder() / "secret.txt";
    for (const std::string& path : {std::string("../secret.txt"), std::string("Photographs\\..\\..\\secret.txt"),
                                    absolute, "file://" + absolute}) {
        EXPECT_FALSE(Assets::Read(path)) << path;
        // An absolute path is taken as one inside the folder, so these two may succeed.
        std::ignore = Assets::Write(path, "overwritten");
        Assets::Delete(path);
    }
    EXPECT_EQ(UserFiles::Read("secret.txt"), "secret");
    EXPECT_THROW(UserFiles::Write("../beside.txt", ""), Error);
}

TEST_F(StorageTest, ThePlayersFilesCoverThePackagedOnes) {
    const auto packaged = Assets::Read("sounds/thud.wav");
    ASSERT_TRUE(packaged);
    ASSERT_TRUE(Assets::Write("sounds/thud.wav", "custom"));
    const AssetRequest request = Assets::ReadInBackground("file:///sounds/thud.wav");
    // The request is filled in by a frame, not by the call.
    EXPECT_FALSE(request.IsDone());
    RunFrames();
    EXPECT_EQ(request.Bytes(), "custom");
    // Deleting removes only the player's file, and the packaged one shows through again.
    EXPECT_TRUE(Assets::Delete("sounds/thud.wav"));
    EXPECT_EQ(Assets::Read("sounds/thud.wav"), packaged);
}

TEST_F(StorageTest, NothingIsWrittenThroughALinkOutOfTheDataFolder) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path overlay = DataFolder() / "assets";
    WriteFile(elsewhere.Path() / "victim.txt", "kept");
    std::filesystem::create_directory_symlink(elsewhere.Path(), overlay / "Photographs");
    std::filesystem::create_directory_symlink(elsewhere.Path(), DataFolder() / "Saves");
    // Covers the temporary name used while writing: following this link would overwrite the
    // victim.
    std::filesystem::create_symlink(elsewhere.Path() / "victim.txt", overlay / "Photo_1.png.writing");

    EXPECT_FALSE(Assets::Write("Photographs/Photo_1.png", "photo"));
    EXPECT_FALSE(Assets::MakeFolder("Photographs/Album"));
    EXPECT_FALSE(Assets::Delete("Photographs/victim.txt"));
    EXPECT_THROW(UserFiles::Write("Saves/Save1/Save.txt", "slot"), Error);
    EXPECT_THROW(UserFiles::Delete("Saves/victim.txt"), Error);
    EXPECT_TRUE(Assets::Write("Photo_1.png", "photo")) << "a link at the draft's name is only replaced";
    EXPECT_EQ(Assets::Read("Photo_1.png"), "photo");

    EXPECT_EQ(ReadFile(elsewhere.Path() / "victim.txt"), "kept");
    // The victim is still the only entry, so nothing was created beyond the links either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {}), 1);
}

TEST(StoreFileTest, AStoreOrLockThatIsALinkIsRefused) {
    for (const char* name : {"assets", "lock", "prefs.sqlite", "prefs.sqlite-wal"}) {
        const TemporaryFolder data, elsewhere;
        const std::filesystem::path link = data.Path() / name;
        if (std::string_view(name) == "assets") {
            std::filesystem::create_directory_symlink(elsewhere.Path(), link);
        } else {
            // The target doesn't exist yet, so opening through the link would create it, and the
            // check for an empty folder would notice.
            std::filesystem::create_symlink(elsewhere.Path() / name, link);
        }
        EXPECT_THROW(Storage(data.Path(), {}), Error) << name;
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path())) << name;
    }
}

TEST(StoreFileTest, ADamagedStoreIsSetAside) {
    const TemporaryFolder data;
    const std::string rubbish(5000, 'x');
    WriteFile(data.Path() / "prefs.sqlite", rubbish);
    {
        // The inner scope closes the first store, so the second has to read the value from disk.
        const Storage storage(data.Path(), {});
        Prefs::SetInt("fresh", 1);
    }
    const Storage storage(data.Path(), {});
    EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("fresh"));
    EXPECT_EQ(ReadFile(data.Path() / "prefs.sqlite.damaged"), rubbish);
}

void ExecuteOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST(StoreFileTest, AStoreWhoseTablesAreNotOursIsSetAside) {
    // These databases open without trouble but don't work as a store: a length limit, an extra
    // required column, integer keys, integer values, and a trigger that refuses inserts. The key
    // "kept" and its 13-character value run into each of them.
    const char* schemas[] = {
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value CHECK (length(value) < 2)) WITHOUT ROWID",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value, owner NOT NULL) WITHOUT ROWID",
        "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value)",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER) STRICT, WITHOUT ROWID",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
    };
    for (const char* schema : schemas) {
        const TemporaryFolder data;
        ExecuteOn(data.Path() / "prefs.sqlite", schema);
        {
            const Storage storage(data.Path(), {});
            Prefs::SetString("kept", "a long string");
        }
        const Storage storage(data.Path(), {});
        EXPECT_EQ(Prefs::GetString("kept"), "a long string") << schema;
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.sqlite.damaged")) << schema;
        EXPECT_EQ(ProblemCount(Problem::Failure), 0) << schema;
    }
}

TEST_F(StorageTest, AFailedCommitIsTriedAgainAndThePlayerIsTold) {
    const std::filesystem::path file = DataFolder() / "prefs.sqlite";
    // The trigger makes each insert fail while the game has the store open.
    ExecuteOn(file, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    Prefs::SetInt("progress", 7);
    RunFrames(3);
    // Three frames failed to commit, but there is one report and one message.
    EXPECT_EQ(TakeProblems(Problem::Failure).size(), 1);
    EXPECT_THAT(Notices::Take(), testing::ElementsAre("The game can't save just now. It keeps trying."));

    ExecuteOn(file, "DROP TRIGGER refuse");
    // Nothing sets the value again: it was kept after the failures and goes out with this frame.
    RunFrames();
    EXPECT_TRUE(TakeProblems(Problem::Failure).empty());
    Restart();
    EXPECT_EQ(Prefs::GetInt("progress"), 7);
}

constexpr int kKeysPerFrame = 200;

// Runs in the forked child until it's killed. Each frame replaces all keys with one number, one
// higher than before, so a mixture of two frames would show as unequal values. Closing the pipe
// after the first frame tells the parent that something is stored.
[[noreturn]] void WriteFramesForEver(const std::filesystem::path& data, int ready_pipe) {
    Runtime runtime({data});
    for (int frames = 0;; ++frames) {
        const int next = Prefs::GetInt("0") + 1;
        Prefs::DeleteAll();
        for (int key = 0; key < kKeysPerFrame; ++key) Prefs::SetInt(std::to_string(key), next);
        runtime.RunFrame();
        if (frames == 0) close(ready_pipe);
    }
}

TEST(StoreFileTest, AKilledProcessLeavesTheStateOfSomeFramesEnd) {
    const TemporaryFolder data;
    int last = 0;
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteFramesForEver(data.Path(), ready[1]);
        // The parent must close its own writing end, or the read below would never see the end of
        // the pipe. That read returns 0 once the child has closed its end.
        close(ready[1]);
        char ignored;
        EXPECT_EQ(read(ready[0], &ignored, 1), 0);
        close(ready[0]);
        EXPECT_THROW(Storage(data.Path(), {}), Error) << "a second instance must be refused";
        // The delay grows from 0 to about 8 milliseconds over the rounds, so the kill hits
        // different points of a frame.
        usleep(round * 731);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Storage storage(data.Path(), {});
        // At least one frame was completed in this round, so the number must have grown.
        EXPECT_GT(Prefs::GetInt("0"), last);
        last = Prefs::GetInt("0");
        for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(Prefs::GetInt(std::to_string(key)), last);
    }
}

}  // namespace
}  // namespace zv
