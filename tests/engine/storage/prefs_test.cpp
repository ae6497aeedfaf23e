#include "engine/storage/prefs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/guard.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/record_files.h"
#include "engine/storage/save_unit.h"
#include "support/engine_test.h"
#include "support/own_process.h"

namespace engine {
namespace {

using PrefsTest = support::EngineTest;

/// While it lives, no file of this process can take another byte, or grow beyond `most` bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t most = 0) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit none{most, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

/// While it lives, SQLite's default file system is a copy of the one before it, named `name`, with the functions that
/// `change` replaces; those reach the one before through `Real()`.
class DefaultVfsChange {
public:
    DefaultVfsChange(const char* name, void (*change)(sqlite3_vfs& vfs))
        : m_real(sqlite3_vfs_find(nullptr)), m_vfs(*m_real) {
        m_vfs.zName = name;
        change(m_vfs);
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~DefaultVfsChange() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_real, 1);
    }
    DefaultVfsChange(const DefaultVfsChange&) = delete;
    DefaultVfsChange& operator=(const DefaultVfsChange&) = delete;

    sqlite3_vfs* Real() const { return m_real; }

private:
    sqlite3_vfs* m_real;
    sqlite3_vfs m_vfs;
};

/// While it lives, one read of a database's main file fails, as a disk that is having trouble fails it: the read after
/// the first `skipped` ones. A read is either of the file's bytes or of its size.
class FailingRead {
public:
    explicit FailingRead(int skipped) {
        s_skipped = skipped;
        s_hasFired = false;
        s_real = m_vfs.Real();
    }
    // A database opened meanwhile goes on with it, reading as the real one does.
    ~FailingRead() { s_skipped = -1; }
    FailingRead(const FailingRead&) = delete;
    FailingRead& operator=(const FailingRead&) = delete;

    /// False once `skipped` is past every read there was.
    static bool HasFired() { return s_hasFired; }

private:
    /// The real file, with a copy of its methods in which reading can fail.
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = s_real->xOpen(s_real, name, file, flags, outFlags);
        if (result != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_MAIN_DB)) return result;
        s_methods = *file->pMethods;
        s_realRead = s_methods.xRead;
        s_realSize = s_methods.xFileSize;
        s_methods.xRead = Read;
        s_methods.xFileSize = Size;
        // Mapped pages would be read without a call.
        s_methods.xFetch = nullptr;
        s_methods.iVersion = std::min(s_methods.iVersion, 2);
        file->pMethods = &s_methods;
        return SQLITE_OK;
    }
    static bool Fails() {
        s_hasFired = s_hasFired || s_skipped == 0;
        return s_skipped >= 0 && s_skipped-- == 0;
    }
    static int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
        return Fails() ? SQLITE_IOERR_READ : s_realRead(file, buffer, size, offset);
    }
    static int Size(sqlite3_file* file, sqlite3_int64* size) {
        return Fails() ? SQLITE_IOERR_FSTAT : s_realSize(file, size);
    }

    DefaultVfsChange m_vfs{"failing-read", [](sqlite3_vfs& vfs) { vfs.xOpen = Open; }};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_io_methods s_methods{};
    static inline int (*s_realRead)(sqlite3_file*, void*, int, sqlite3_int64) = nullptr;
    static inline int (*s_realSize)(sqlite3_file*, sqlite3_int64*) = nullptr;
    static inline int s_skipped = -1;
    static inline bool s_hasFired = false;
};

/// While it lives, the first `count` openings of a database's main file give it for reading only, as the system does
/// when opening it for writing fails.
class ReadOnlyOpening {
public:
    explicit ReadOnlyOpening(int count) {
        s_real = m_vfs.Real();
        s_count = count;
    }

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        if ((flags & SQLITE_OPEN_MAIN_DB) && s_count > 0) {
            --s_count;
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        return s_real->xOpen(s_real, name, file, flags, outFlags);
    }

    DefaultVfsChange m_vfs{"read-only-opening", [](sqlite3_vfs& vfs) { vfs.xOpen = Open; }};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline int s_count = 0;
};

/// The methods of one kind of file, with a copy in which writing can fail. A database and its log are of two.
struct WriteMethods {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods failing{};
};

/// While it lives, what the default file system opens can be made to fail every write, as a disk that has failed.
class FailingWrite {
public:
    FailingWrite() {
        s_real = m_vfs.Real();
        s_isFailing = false;
    }
    ~FailingWrite() { s_isFailing = false; }
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

    static void Fail(bool isFailing) { s_isFailing = isFailing; }

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = s_real->xOpen(s_real, name, file, flags, outFlags);
        if (result != SQLITE_OK || !file->pMethods) return result;
        for (WriteMethods& kind : s_kinds) {
            if (!kind.real) {
                kind.real = file->pMethods;
                kind.failing = *file->pMethods;
                kind.failing.xWrite = Write;
            }
            if (kind.real == file->pMethods) {
                file->pMethods = &kind.failing;
                break;
            }
        }
        return SQLITE_OK;
    }
    static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        if (s_isFailing) return SQLITE_IOERR_WRITE;
        const auto* kind =
            std::ranges::find(s_kinds, file->pMethods, [](const WriteMethods& kind) { return &kind.failing; });
        return kind->real->xWrite(file, bytes, size, offset);
    }

    DefaultVfsChange m_vfs{"failing-write", [](sqlite3_vfs& vfs) { vfs.xOpen = Open; }};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline WriteMethods s_kinds[3];
    static inline bool s_isFailing = false;
};

/// While it lives, counts the sleeps of what the default file system opens, which SQLite sleeps in while it waits for
/// another holder of a database to let go.
class CountedSleeps {
public:
    CountedSleeps() {
        s_real = m_vfs.Real();
        s_count = 0;
    }

    static int Count() { return s_count; }

private:
    static int Sleep(sqlite3_vfs*, int microseconds) {
        ++s_count;
        return s_real->xSleep(s_real, microseconds);
    }

    DefaultVfsChange m_vfs{"counted-sleeps", [](sqlite3_vfs& vfs) { vfs.xSleep = Sleep; }};
    static inline sqlite3_vfs* s_real = nullptr;
    static inline int s_count = 0;
};

TEST_F(PrefsTest, ValuesSurviveARestartUntilTheyAreDeleted) {
    const std::string awkward = "小橘'); DROP TABLE prefs; --";
    Prefs::SetInt("gold", 1);
    Prefs::SetInt("gold", -7);
    Prefs::SetString(awkward, awkward);
    Prefs::SetString("empty", "");
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), -7);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetString("empty", "unset"), "");
    EXPECT_EQ(Prefs::GetInt(awkward, 3), 3);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::Find("gold"));
    Restart();
    EXPECT_FALSE(Prefs::Find("gold"));
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
    Prefs::SetInt("gold", 7);
    Restart();
    const std::string path = m_dataDir.Path() + "/prefs.db";
    // This one can still be read: only its count of free pages is wrong.
    std::string unsound = ReadFile(path).value();
    unsound.at(39) = 9;

    for (const std::string& damaged : {std::string(4096, 'x'), unsound}) {
        Restart();
        m_dataDir.Write("prefs.db", damaged);
        EXPECT_EQ(Prefs::GetInt("gold", 20), 20);
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
        Prefs::SetInt("gold", 5);
        Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), 5);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(PrefsTest, ADamagedStoreThatCannotBeSetAsideSaysThatNothingIsSaved) {
    m_dataDir.Write("prefs.db", std::string(4096, 'x'));
    // A folder that holds something takes the name aside, so the renaming fails.
    m_dataDir.Write("prefs.db.damaged/kept", "");
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold", 20), 20);
    EXPECT_FALSE(Prefs::IsSaving());
    EXPECT_EQ(Logged("will not be saved"), 1);
}

TEST_F(PrefsTest, ALongFolderNameKeepsItsStoreInTheFolder) {
    // Well beyond what SQLite takes as a name, well within what the system takes.
    std::string folder = m_dataDir.Path();
    while (folder.size() < 3000) folder += "/" + std::string(99, 'd');
    m_settings.dataDir = folder;
    Restart();
    Prefs::SetInt("gold", 7);
    RecordFiles::Write(folder + "/record.json", "7");
    EXPECT_TRUE(Prefs::IsSaving());
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 7);
    EXPECT_EQ(ReadFile(folder + "/record.json"), "7");
    EXPECT_TRUE(FileExists(folder + "/prefs.db"));
    EXPECT_EQ(Logged("will not be saved"), 0);
}

TEST_F(PrefsTest, AReadThatFailsAtTheStartIsNoDamage) {
    Prefs::SetInt("gold", 7);
    // Each of the reads of a start in turn, until one is past them all. The run goes on to save as well.
    int skipped = 0;
    for (bool hasFired = true; hasFired; ++skipped) {
        ASSERT_LT(skipped, 200);
        {
            const FailingRead failing(skipped);
            Restart();
            EXPECT_EQ(Prefs::GetInt("gold"), 7 + skipped) << skipped;  // The store opens at its first use.
            hasFired = FailingRead::HasFired();
        }
        Prefs::SetInt("gold", 8 + skipped);
        Restart();
        EXPECT_FALSE(FileExists(m_dataDir.Path() + "/prefs.db.damaged")) << skipped;
        EXPECT_EQ(Prefs::GetInt("gold"), 8 + skipped) << skipped;
    }
    EXPECT_GT(skipped, 5);
    EXPECT_EQ(Logged("will not be saved"), 0);
}

TEST_F(PrefsTest, AStoreThatOpensForReadingOnlyIsOpenedAgain) {
    Prefs::SetInt("gold", 7);
    {
        const ReadOnlyOpening readOnly(1);
        Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), 7);  // The store opens at its first use.
    }
    Prefs::SetInt("gold", 8);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 8);
    EXPECT_EQ(Logged("reading only"), 1);
    EXPECT_EQ(Logged("will not be saved"), 0);
    EXPECT_EQ(Logged("Cannot write"), 0);

    // One that opens so twice is read, and nothing of the run is saved.
    {
        const ReadOnlyOpening readOnly(2);
        Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), 8);
    }
    Prefs::SetInt("gold", 9);
    EXPECT_EQ(Logged("will not be saved"), 1);
    EXPECT_EQ(Logged("Cannot write"), 0);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 8);
}

TEST_F(PrefsTest, NoEntryUnderTheNameOfAStoreFileHoldsTheStart) {
    Prefs::SetInt("gold", 7);
    const std::string store = m_dataDir.Path() + "/prefs.db";
    const support::TempDir elsewhere;
    const std::string pipe = elsewhere.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::function<void(const std::string&)> plants[] = {
        [](const std::string& path) { mkfifo(path.c_str(), 0600); },
        [&pipe](const std::string& path) { std::filesystem::create_symlink(pipe, path); },
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
    };
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
            Restart();
            plants[plant](store + suffix);
            // The store is read as where it cannot be written, and the entry is left as it is.
            EXPECT_EQ(Prefs::GetInt("gold"), 7) << suffix << plant;
            Restart();
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(store + suffix))) << suffix << plant;
            std::filesystem::remove(store + suffix);
        }
    }
    EXPECT_EQ(Logged("set aside"), 0);
    // The store itself is no store, and nothing is read.
    for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
        Restart();
        std::filesystem::rename(store, store + ".saved");
        plants[plant](store);
        EXPECT_EQ(Prefs::GetInt("gold", 20), 20) << plant;
        Restart();
        std::filesystem::remove(store);
        std::filesystem::rename(store + ".saved", store);
    }
    Restart();
    Prefs::SetInt("gold", 8);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 8);
}

TEST_F(PrefsTest, ADiskThatFillsUpCostsOneLogLineAndNothingThatWasSaved) {
    Prefs::SetInt("gold", 5);
    {
        const FullDisk full;
        Prefs::SetInt("gold", 6);
        Prefs::SetInt("gold", 7);
        EXPECT_TRUE(Prefs::IsSaving());  // The next save may well succeed.
    }
    EXPECT_EQ(Prefs::GetInt("gold"), 7);
    EXPECT_EQ(Logged("Cannot write"), 1);
    // What failed goes with the next save, which could otherwise reach the disk without what came before it.
    Prefs::SetInt("level", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 7);
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(PrefsTest, SavesThatFailInMidRunSayWhyOnceAStretchAndAllIsKeptOnceOneSucceeds) {
    const std::string folder = m_dataDir.Path();
    const std::string away = folder + ".away";
    std::optional<FullDisk> full;
    std::optional<SQLite::Database> holder;
    struct Setup {
        const char* name;
        SaveFault fault;
        std::function<void()> fail;
        std::function<void()> mend;
    };
    const Setup setups[] = {
        {"a full disk", SaveFault::kNoRoom, [&full] { full.emplace(); }, [&full] { full.reset(); }},
        {"another program that holds the store", SaveFault::kHeld,
         [&] {
             holder.emplace(folder + "/prefs.db", SQLite::OPEN_READWRITE);
             holder->exec("BEGIN IMMEDIATE");
         },
         [&holder] { holder.reset(); }},
        {"a folder moved away", SaveFault::kGone, [&] { std::filesystem::rename(folder, away); },
         [&] { std::filesystem::rename(away, folder); }},
        {"a disk that fails", SaveFault::kDiskError, [] { FailingWrite::Fail(true); },
         [] { FailingWrite::Fail(false); }},
    };
    const FailingWrite failingWrite;
    int gold = 0;
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.name);
        Restart();
        for (int stretch = 1; stretch <= 2; ++stretch) {
            Prefs::SetInt("gold", ++gold);
            EXPECT_EQ(Prefs::Failing(), std::nullopt);
            setup.fail();
            Prefs::SetInt("gold", ++gold);
            EXPECT_EQ(Prefs::Failing(), (FailingSaves{setup.fault, stretch}));
            Prefs::SetInt("gold", ++gold);
            EXPECT_EQ(Prefs::Failing(), (FailingSaves{setup.fault, stretch})) << "the same stretch";
            EXPECT_TRUE(Prefs::IsSaving());
            setup.mend();
            // A save that succeeds ends the stretch, and takes along what failed.
            Prefs::SetInt("level", stretch);
            EXPECT_EQ(Prefs::Failing(), std::nullopt);
        }
        Restart();
        EXPECT_EQ(Prefs::GetInt("gold"), gold);
        EXPECT_EQ(Prefs::GetInt("level"), 2);
    }
    EXPECT_EQ(Logged("Cannot write"), 2 * static_cast<int>(std::size(setups))) << "once a stretch";
    EXPECT_EQ(Logged("will not be saved"), 0);
}

TEST_F(PrefsTest, AStoreThatAnotherProgramHoldsIsWaitedForOnlyByTheFirstSaveThatFails) {
    const CountedSleeps sleeps;
    Restart();
    Prefs::SetInt("gold", 1);
    SQLite::Database holder(m_dataDir.Path() + "/prefs.db", SQLite::OPEN_READWRITE);
    for (int stretch = 1; stretch <= 2; ++stretch) {
        holder.exec("BEGIN IMMEDIATE");
        const int before = CountedSleeps::Count();
        Prefs::SetInt("gold", 2);
        EXPECT_GT(CountedSleeps::Count(), before) << "a second copy may hold it for a moment";
        // Every frame that saves while the holder keeps it would wait as long again.
        const int waited = CountedSleeps::Count();
        for (int frame = 0; frame < 10; ++frame) {
            const SaveUnit unit;
            Prefs::SetInt("gold", 3 + frame);
        }
        EXPECT_EQ(CountedSleeps::Count(), waited);
        EXPECT_EQ(Prefs::Failing(), (FailingSaves{SaveFault::kHeld, stretch}));
        // A save that succeeds gives the wait back.
        holder.exec("COMMIT");
        Prefs::SetInt("level", stretch);
        EXPECT_EQ(Prefs::Failing(), std::nullopt);
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 12);
    EXPECT_EQ(Logged("Cannot write"), 2);
}

TEST_F(PrefsTest, AFileSizeLimitIsAFullDiskAndNotTheEndOfTheGame) {
    const auto saveBeyondTheLimit = [this] {
        std::signal(SIGXFSZ, SIG_DFL);
        Restart();
        const rlimit none{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &none);
        Prefs::SetString("gold", std::string(64 << 10, '7'));
        std::_Exit(Prefs::GetString("gold").size() == 64 << 10 ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    // In a process of its own, since one that the limit ends ends the test.
    support::ExpectCleanEndOfOwnProcess(saveBeyondTheLimit);
}

TEST_F(PrefsTest, AStartThatCannotWriteStillReadsWhatWasSaved) {
    Prefs::SetInt("gold", 5);
    // A copy taken in mid-run is what a kill leaves behind: the value is still in the log.
    const support::TempDir killed;
    std::filesystem::copy(m_dataDir.Path(), killed.Path());

    for (const std::string& folder : {m_dataDir.Path(), killed.Path()}) {
        m_settings.dataDir = folder;
        Restart();
        const FullDisk full;
        EXPECT_EQ(Prefs::GetInt("gold"), 5);
        Prefs::SetInt("gold", 6);
        EXPECT_EQ(Prefs::GetInt("gold"), 6);
        EXPECT_FALSE(Prefs::IsSaving());
    }
    EXPECT_EQ(Logged("will not be saved"), 2);
    EXPECT_EQ(Logged("set aside"), 0);
}

TEST_F(PrefsTest, AStartThatCannotReadTheSavedFilesSavesNothing) {
    Prefs::SetInt("gold", 5);
    {
        // A table of files that takes our rows but cannot give them back.
        SQLite::Database database(m_dataDir.Path() + "/prefs.db", SQLite::OPEN_READWRITE);
        database.exec("DROP TABLE files; CREATE TABLE files (name TEXT PRIMARY KEY, data BLOB)");
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
    EXPECT_EQ(Logged("will not be saved"), 1);
    EXPECT_FALSE(Prefs::IsSaving());
    bool isSaved = false;
    Prefs::SetInt("gold", 6);
    RecordFiles::Write(m_dataDir.Path() + "/record.json", "6", [&isSaved] { isSaved = true; });
    EXPECT_EQ(Prefs::GetInt("gold"), 6);
    EXPECT_FALSE(isSaved);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
    EXPECT_FALSE(FileExists(m_dataDir.Path() + "/record.json"));
}

/// The saved things of these tests, as a start finds them.
struct Saved {
    int gold;
    std::string record;
    bool operator==(const Saved&) const = default;
};

class SaveUnitTest : public PrefsTest {
protected:
    std::string Record() const { return m_dataDir.Path() + "/record.json"; }

    Saved Read() const { return {Prefs::GetInt("gold"), RecordFiles::Read(Record()).value_or("")}; }

    /// A copy of the data folder as it is now, which is what a kill would leave. The save writer may be replacing a
    /// file meanwhile, so a temporary one can be gone by the time it is copied.
    std::unique_ptr<support::TempDir> Kill() const {
        auto killed = std::make_unique<support::TempDir>();
        for (const auto& entry : std::filesystem::directory_iterator(m_dataDir.Path())) {
            std::error_code gone;
            std::filesystem::copy_file(entry.path(), std::filesystem::path(killed->Path()) / entry.path().filename(),
                                       gone);
        }
        return killed;
    }

    /// What a start finds in such a copy. Never inside a unit: the restart ends the run, and its store saves what it
    /// holds.
    Saved StartIn(const support::TempDir& killed) {
        const std::string folder = std::exchange(m_settings.dataDir, killed.Path());
        Restart();
        Saved found{Prefs::GetInt("gold"), RecordFiles::Read(killed.Path() + "/record.json").value_or("")};
        m_settings.dataDir = folder;
        Restart();
        return found;
    }
};

TEST_F(SaveUnitTest, WhatAUnitSavesIsSeenAtOnceAndReachesTheDiskWhenItEnds) {
    Prefs::SetInt("gold", 1);
    RecordFiles::Write(Record(), "1");
    EXPECT_EQ(ReadFile(Record()), "1") << "outside a unit each change is saved at once";
    std::unique_ptr<support::TempDir> killedInside;
    {
        const SaveUnit unit;
        Prefs::SetInt("gold", 2);
        {
            const SaveUnit inner;
            RecordFiles::Write(Record(), "2");
        }
        EXPECT_EQ(Read(), (Saved{2, "2"}));
        EXPECT_EQ(ReadFile(Record()), "1");
        killedInside = Kill();
    }
    const auto killedAfter = Kill();
    EXPECT_EQ(StartIn(*killedInside), (Saved{1, "1"}));
    EXPECT_EQ(StartIn(*killedAfter), (Saved{2, "2"}));
    EXPECT_EQ(Read(), (Saved{2, "2"}));
}

TEST_F(SaveUnitTest, AUnitThatOutlivesItsRunLeavesTheUnitsOfTheNextOneAlone) {
    std::optional<SaveUnit> old(std::in_place);
    Restart();
    old.reset();
    EXPECT_FALSE(SaveUnit::IsOpen());
    Prefs::SetInt("gold", 1);
    std::unique_ptr<support::TempDir> killed;
    {
        const SaveUnit unit;
        EXPECT_TRUE(SaveUnit::IsOpen());
        Prefs::SetInt("gold", 2);
        killed = Kill();
    }
    EXPECT_EQ(StartIn(*killed).gold, 1);
}

TEST_F(SaveUnitTest, AFileThatCouldNotBeReplacedIsPutInPlaceByTheNextStart) {
    Prefs::SetInt("gold", 1);
    RecordFiles::Write(Record(), "1");
    // As a kill right after the unit's transaction leaves it: the file is still the old one.
    std::filesystem::create_symlink("/dev/full", Record() + ".tmp");
    Prefs::SetInt("gold", 2);
    RecordFiles::Write(Record(), "2");
    EXPECT_EQ(Logged("Cannot write"), 1);
    EXPECT_EQ(ReadFile(Record()), "1");
    EXPECT_EQ(Read(), (Saved{2, "2"}));

    // A start that cannot write still reads the unit whole.
    const support::TempDir killed;
    std::filesystem::copy(m_dataDir.Path(), killed.Path());
    m_settings.dataDir = killed.Path();
    Restart();
    {
        const FullDisk full;
        EXPECT_EQ((Saved{Prefs::GetInt("gold"), RecordFiles::Read(killed.Path() + "/record.json").value_or("")}),
                  (Saved{2, "2"}));
    }
    std::filesystem::remove(killed.Path() + "/record.json.tmp");
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 2);
    EXPECT_EQ(ReadFile(killed.Path() + "/record.json"), "2") << "the first read has put it in place";
    EXPECT_EQ(Logged("Finishing the save of 1 files"), 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 2);
    EXPECT_EQ(Logged("Finishing the save"), 1) << "once in place, the file is done with";
}

TEST_F(SaveUnitTest, ARecordFileThatCannotBeReplacedIsAFailingSaveUntilTheDiskTakesIt) {
    // What the store learns of the writer, it learns when a unit ends.
    const auto settle = [] { const SaveUnit unit; };
    std::filesystem::create_symlink("/dev/full", Record() + ".tmp");
    RecordFiles::Write(Record(), "1");
    settle();
    EXPECT_EQ(Prefs::Failing(), (FailingSaves{SaveFault::kDiskError, 1}));
    Prefs::SetInt("gold", 1);
    EXPECT_EQ(Prefs::Failing(), (FailingSaves{SaveFault::kDiskError, 1})) << "the record is not in place yet";

    // A file is placed once the disk has flushed it, which a busy disk can take seconds for.
    const auto awaitPlaced = [&settle](const std::function<void()>& save) {
        for (int wait = 0; wait < 2000 && Prefs::Failing(); ++wait) {
            save();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            settle();
        }
    };
    // Once the disk takes it, the refused file is tried again by the next save, though that changes no file.
    std::filesystem::remove(Record() + ".tmp");
    int level = 0;
    awaitPlaced([&level] { Prefs::SetInt("level", ++level); });
    EXPECT_EQ(Prefs::Failing(), std::nullopt);
    EXPECT_EQ(ReadFile(Record()), "1");
    EXPECT_EQ(Logged("Cannot write"), 1);

    // A failure after that is a stretch of its own, which the disk's taking another file ends as well.
    std::filesystem::create_symlink("/dev/full", Record() + ".tmp");
    RecordFiles::Write(Record(), "3");
    settle();
    EXPECT_EQ(Prefs::Failing(), (FailingSaves{SaveFault::kDiskError, 2}));
    EXPECT_EQ(Read(), (Saved{1, "3"}));
    std::filesystem::remove(Record() + ".tmp");
    awaitPlaced([this] { RecordFiles::Write(m_dataDir.Path() + "/other.json", "2"); });
    EXPECT_EQ(Prefs::Failing(), std::nullopt);
    EXPECT_EQ(ReadFile(Record()), "3");
}

TEST_F(SaveUnitTest, ARecordFileThatTheDiskHasNoRoomForIsAFailingSaveForWantOfRoom) {
    // Refused at first, so that the store's log can be emptied before the record is written again.
    std::filesystem::create_symlink("/dev/full", Record() + ".tmp");
    const std::string large(64 << 10, '1');
    RecordFiles::Write(Record(), large);
    std::filesystem::remove(Record() + ".tmp");
    SQLite::Database(m_dataDir.Path() + "/prefs.db", SQLite::OPEN_READWRITE).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    {
        // Room for what the store writes of a change, but not for the record, which the save writes again.
        const FullDisk full(32 << 10);
        Prefs::SetInt("gold", 1);
    }
    EXPECT_EQ(ReadFile(Record()), std::nullopt);
    Prefs::SetInt("gold", 2);
    EXPECT_EQ(Prefs::Failing(), (FailingSaves{SaveFault::kNoRoom, 1}));
    EXPECT_EQ(Logged("File too large"), 1);
    EXPECT_EQ(Read(), (Saved{2, large}));
}

TEST_F(SaveUnitTest, AUnitThatCannotBeSavedLeavesAllOfItOut) {
    Prefs::SetInt("gold", 1);
    RecordFiles::Write(Record(), "1");
    {
        const FullDisk full;
        const SaveUnit unit;
        Prefs::SetInt("gold", 2);
        RecordFiles::Write(Record(), "2");
    }
    EXPECT_EQ(Logged("Cannot write"), 1);
    EXPECT_EQ(Read(), (Saved{2, "2"})) << "it holds in memory";
    EXPECT_EQ(ReadFile(Record()), "1");
    const auto failed = Kill();

    // The next unit takes it along, whole.
    {
        const SaveUnit unit;
        Prefs::SetInt("level", 3);
    }
    const auto carried = Kill();
    // A save outside a unit waits until its files, and all before them, are in place.
    Prefs::SetInt("level", 4);
    EXPECT_EQ(ReadFile(Record()), "2");
    EXPECT_EQ(StartIn(*failed), (Saved{1, "1"}));
    EXPECT_EQ(StartIn(*carried), (Saved{2, "2"}));
    EXPECT_EQ(Read(), (Saved{2, "2"}));
    EXPECT_EQ(Prefs::GetInt("level"), 4);
}

TEST_F(SaveUnitTest, WhatFollowsASaveWaitsUntilItsUnitIsCommitted) {
    int saved = 0;
    const auto count = [&saved] { ++saved; };
    Prefs::SetInt("gold", 1);
    {
        const FullDisk full;
        const SaveUnit unit;
        RecordFiles::Write(Record(), "1", count);
    }
    EXPECT_EQ(saved, 0) << "the unit failed";
    {
        const SaveUnit unit;
        RecordFiles::Write(Record(), "2", count);
        EXPECT_EQ(saved, 0);
    }
    EXPECT_EQ(saved, 2) << "the failed unit went with this one";
    RecordFiles::Write(m_dataDir.Path() + "/../record.json", "3", count);
    EXPECT_EQ(saved, 2) << "a file that is refused is never saved";
}

TEST_F(SaveUnitTest, OnlyFilesDirectlyInTheDataFolderAreSavedOrPutInPlace) {
    // The data folder is one below a folder of the test's own, so that nothing can escape into a shared one.
    const support::TempDir outside;
    const std::string folder = outside.Path() + "/data";
    m_settings.dataDir = folder;
    Restart();
    const std::string escaped = outside.Path() + "/x.json";
    for (const std::string& path : {escaped, folder + "/../x.json", folder + "/sub/x.json", folder + "/",
                                    folder + "/prefs.db", folder + "x.json", folder + "/morvat.lock"}) {
        RecordFiles::Write(path, "1");
        EXPECT_NE(RecordFiles::Read(path), "1") << path;
    }
    EXPECT_EQ(Logged("Refusing to save"), 7);

    // A store that was tampered with, in a folder that a game holds: only a record is put in place, and neither the
    // lock nor a temporary file is one.
    const DataFolderLock lock(folder);
    Prefs::SetInt("gold", 1);
    {
        SQLite::Database database(folder + "/prefs.db", SQLite::OPEN_READWRITE);
        SQLite::Statement insert(database, "INSERT INTO files VALUES (?, ?)");
        const std::string tooLarge(RecordFiles::kMostBytes + 1, 'x');
        const std::pair<std::string, std::string_view> rows[] = {
            {escaped, "1"},      {"../x.json", "1"},    {"sub/x.json", "1"},      {"", "1"},
            {"..", "1"},         {"prefs.db", "1"},     {"large.json", tooLarge}, {"morvat.lock", "1"},
            {"x.json.tmp", "1"}, {"prefs.db-wal", "1"}, {"record.json", "2"}};
        for (const auto& [name, bytes] : rows) {
            insert.bind(1, name);
            insert.bind(2, bytes.data(), static_cast<int>(bytes.size()));
            insert.exec();
            insert.reset();
        }
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("gold"), 1);
    EXPECT_EQ(ReadFile(folder + "/record.json"), "2");
    EXPECT_EQ(Logged("Ignoring the saved file"), 10);
    for (const std::string& path : {escaped, folder + "/sub", folder + "/large.json", folder + "/x.json.tmp"}) {
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
    EXPECT_THAT([&] { DataFolderLock second(folder); }, testing::Throws<FatalError>());
    Restart();
    Prefs::Find("");
    EXPECT_EQ(Logged("Ignoring the saved file"), 10) << "the rows were deleted";
}

}  // namespace
}  // namespace engine
