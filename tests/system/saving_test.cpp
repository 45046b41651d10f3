// The three stores of a player's data, against a process that dies and a data folder that takes no writes.

#include <array>
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/persistent/save_json.h"
#include "platform/assets/preferences.h"
#include "platform/core/file.h"
#include "platform/core/number.h"
#include "platform/core/random.h"
#include "support/engine_test.h"
#include "vek/serialize/binary_serializer.h"
#include "vek/serialize/model.h"

namespace {

namespace fs = std::filesystem;
using Tarn::Data::Persistent::SaveJson;
using testing::AnyOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int kPageLength = 6000;

struct Diary : Vek::Stage::Model<Diary> {
    std::string page;

    static void Describe(Core::TypeBuilder<Diary>& type) {
        type.Name("Tests.Diary").Base<Model>();
        type.Field("page", &Diary::page).Mark(Vek::Stage::Serialize{"page"});
    }
};
REGISTER_TYPE(Diary);

/// A text of more than one disk block that tells its number all the way through.
std::string Page(int number) {
    std::string page;
    while (page.size() < kPageLength) page += std::to_string(number) + ",";
    return page;
}

/// -1 for anything but a whole page.
int NumberOf(const std::string& page) {
    const int number = Core::Number::TryParse<int>(page.substr(0, page.find(','))).value_or(-1);
    return page == Page(number) ? number : -1;
}

struct Store {
    const char* file;
    void (*save)(const std::string& page);  ///< Returns when the write is over.
    std::string (*load)();                  ///< Reads the file, in a loop that has not touched the store yet.
};

const std::array<Store, 3> kStores{{
    {"Diary.data",
     [](const std::string& page) {
         Diary::Ins().page = page;
         Engine::Loop::Current().SetPaused(true);
         Engine::Loop::Current().SetPaused(false);
         Core::Dispatcher::Shutdown();
     },
     [] { return Vek::Serialize::BinarySerializer::LoadData(Diary::FilePath()).As<std::shared_ptr<Diary>>()->page; }},
    {"diary.sav",
     [](const std::string& page) {
         SaveJson store;
         store.Set("diary", "page", page);
         store.Save();
     },
     [] { return SaveJson().Get("diary", "page", std::string()); }},
    {"preferences.yaml",
     [](const std::string& page) {
         Engine::Preferences::SetString("page", page);
         Engine::Preferences::Save();
     },
     [] { return Engine::Preferences::GetString("page"); }},
}};

/// Lets no file of this process grow beyond a size, and returns the limit that held before.
rlim_t LimitFileSize(rlim_t bytes, void (*whenReached)(int)) {
    std::signal(SIGXFSZ, whenReached);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t before = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}

/// While it lives, permissions bind this thread and those that it starts, even as root.
class NoPrivileges {
public:
    NoPrivileges() {
        syscall(SYS_capget, &header_, before_.data());
        Capabilities none = before_;
        for (auto& set : none) set.effective = 0;
        syscall(SYS_capset, &header_, none.data());
    }
    ~NoPrivileges() { syscall(SYS_capset, &header_, before_.data()); }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities before_{};
};

class SavingTest : public Testing::EngineTest {
protected:
    SavingTest() {
        for (const Store& store : kStores) store.save(Page(0));
        RestartLoop();
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename());
        }
        return names;
    }

    static auto AreJustTheStores() { return UnorderedElementsAre(kStores[0].file, kStores[1].file, kStores[2].file); }
};

/// A process that saves one page after another until it is killed.
class Saver {
public:
    /// With a `fatalSize` it is killed at the moment that a file reaches it.
    Saver(const Store& store, int firstPage, std::optional<int> fatalSize) {
        if (pipe(pipe_.data()) != 0 || (id_ = fork()) < 0) throw Core::IoError("Cannot start a process");
        if (id_ == 0) Work(store, firstPage, fatalSize);
        close(pipe_[1]);
    }
    ~Saver() { close(pipe_[0]); }

    /// Waits until it begins its next save, and is false if it has died instead.
    bool AwaitSave() { return read(pipe_[0], &lastBegun_, sizeof lastBegun_) > 0; }

    /// Returns the page that it was saving.
    int Kill() {
        kill(id_, SIGKILL);
        int status = 0;
        waitpid(id_, &status, 0);
        EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status)) << "It ended by itself";
        while (AwaitSave()) {
        }
        return lastBegun_;
    }

private:
    [[noreturn]] void Work(const Store& store, int page, std::optional<int> fatalSize) const noexcept {
        close(pipe_[0]);
        if (fatalSize) LimitFileSize(*fatalSize, [](int) { kill(getpid(), SIGKILL); });
        for (; write(pipe_[1], &page, sizeof page) > 0; ++page) store.save(Page(page));
        _exit(EXIT_FAILURE);
    }

    std::array<int, 2> pipe_{};
    pid_t id_ = 0;
    int lastBegun_ = 0;
};

TEST_F(SavingTest, AProcessKilledWhileSavingLeavesTheOldFileOrTheNewAndNoLitterBuildsUp) {
    constexpr int kKills = 200;
    Core::Random random(1);
    for (const Store& store : kStores) {
        int stored = 0;
        for (int round = 0; round < kKills; ++round) {
            // A kill by the clock seldom lands inside the one system call that writes, so some are aimed at a byte.
            const bool aimed = round % 4 == 3;
            Saver saver(store, stored + 1, aimed ? std::optional(random.Range(0, kPageLength)) : std::nullopt);
            saver.AwaitSave();
            const auto start = std::chrono::steady_clock::now();
            saver.AwaitSave();
            const auto oneSave = (std::chrono::steady_clock::now() - start) / 1us;
            usleep(random.NextBits() % (oneSave + 1));
            const int interrupted = saver.Kill();

            RestartLoop();
            stored = NumberOf(store.load());
            ASSERT_THAT(stored, AnyOf(interrupted - 1, interrupted)) << store.file << ", round " << round;
        }
        EXPECT_GE(stored, kKills / 2);
    }

    for (const Store& store : kStores) store.save(Page(0));
    EXPECT_THAT(Files(), AreJustTheStores());
}

/// Saves a page from inside the frame, as a game would.
struct Scribe : Engine::Behaviour {
    const Store* store = nullptr;
    int frames = 0;

    void OnFrame() override {
        ++frames;
        if (store) std::exchange(store, nullptr)->save(Page(1));
    }

    static void Describe(Core::TypeBuilder<Scribe>& type) { type.Name("Tests.Scribe").Base<Behaviour>(); }
};

class UnwritableFolderTest : public SavingTest {
protected:
    /// Each store fails on its own, and then a quit tries them once more.
    void ExpectFailedSavesToBeHarmless(const std::string& reason) {
        for (const Store& store : kStores) {
            const Engine::Ref<Scribe> scribe = Spawn<Scribe>();
            scribe->store = &store;
            Step(3);
            EXPECT_EQ(scribe->frames, 3);
            EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(AllOf(HasSubstr(store.file), HasSubstr(reason))));
        }
        RestartLoop();
        EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr(reason)));
        for (const Store& store : kStores) EXPECT_EQ(NumberOf(store.load()), 0) << store.file;
        EXPECT_THAT(Files(), AreJustTheStores());
    }

    void SetFolderMode(fs::perms mode) const {
        for (const fs::path& folder : {dataFolder.Path(), Diary::FilePath().parent_path()})
            fs::permissions(folder, mode);
    }
};

TEST_F(UnwritableFolderTest, AFullOneIsLoggedTheGamePlaysOnAndTheOldFilesAreIntact) {
    const rlim_t before = LimitFileSize(kPageLength / 2, SIG_IGN);
    ExpectFailedSavesToBeHarmless("File too large");
    LimitFileSize(before, SIG_DFL);
}

TEST_F(UnwritableFolderTest, AReadOnlyOneIsLoggedTheGamePlaysOnAndTheOldFilesAreIntact) {
    SetFolderMode(fs::perms::owner_read | fs::perms::owner_exec);
    {
        const NoPrivileges ordinaryUser;
        ExpectFailedSavesToBeHarmless("Permission denied");
    }
    SetFolderMode(fs::perms::owner_all);
}

}  // namespace
