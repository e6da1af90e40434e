// A store that fails and then recovers, inside one run: the player is told on
// top of the screen that progress is not being saved, play goes on with the
// values in memory, the next store tries again, and once it works the player
// is told so and everything done meanwhile is on disk.
#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/DataGame.h"
#include "data/SaveStatus.h"
#include "runtime/FileOps.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/SharedObject.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "ui/SaveNotice.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;
using data::SaveStatus;

// A disk that is full while `full` is set.
struct FullDisk : rt::FileOps {
    ssize_t write(int fd, const void* b, std::size_t n) override {
        if (full) return errno = ENOSPC, -1;
        return FileOps::write(fd, b, n);
    }
    bool full = true;
};

class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "salon-notice-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        rt::SharedObject::setDataDir(dir.string());
        DataGame::reset();
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        stage = std::make_shared<rt::Stage>();
        root = std::make_shared<shell::Main>();
        stage->addChild(root);
        ui::SaveNotice::install();
    }
    void TearDown() override {
        rt::SharedObject::setFileOps(nullptr);
        SaveStatus::setListener(nullptr);
        DataGame::reset();
        fs::remove_all(dir);
    }
    std::string noticeTitle() const {
        auto* n = ui::SaveNotice::current();
        if (!n) return "";
        auto* t = dynamic_cast<rt::TextField*>(n->getChildByName("tTitle").get());
        return t ? t->text() : "?";
    }
    nlohmann::json stored() const {
        std::ifstream in(dir / "WenaSalonSO.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    fs::path dir;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> root;
};

TEST_F(SaveNoticeTest, AFailingStoreIsToldOnScreenRetriedAndRecovers) {
    FullDisk disk;
    rt::SharedObject::setFileOps(&disk);
    DataGame::LOAD();
    EXPECT_TRUE(SaveStatus::failing());
    EXPECT_EQ(noticeTitle(), "Your progress is not being saved");
    auto* notice = ui::SaveNotice::current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parent(), root->getChildByName("overlay").get()) << "above every window and fade";
    EXPECT_EQ(notice->currentLabel(), "warn");
    EXPECT_FALSE(fs::exists(dir / "WenaSalonSO.json"));

    // Play goes on with the values in memory; a second failure adds no notice.
    DataGame::setNum("totalUang", 250);
    DataGame::store();
    EXPECT_EQ(DataGame::num("totalUang"), 250);
    EXPECT_FALSE(fs::exists(dir / "WenaSalonSO.json.tmp"));

    // It takes no touches and goes by itself.
    EXPECT_FALSE(notice->mouseEnabled());
    for (int i = 0; i < ui::SaveNotice::kHoldFrames + 2 * ui::SaveNotice::kSlideFrames + 2; ++i) stage->tick();
    EXPECT_EQ(ui::SaveNotice::current(), nullptr);
    // Soon after, a failed store tells nothing new; a while later it reminds.
    DataGame::store();
    EXPECT_EQ(ui::SaveNotice::current(), nullptr);
    for (int i = 0; i < ui::SaveNotice::kRepeatFrames; ++i) stage->tick();
    DataGame::store();
    EXPECT_EQ(noticeTitle(), "Your progress is not being saved");

    disk.full = false;  // room again: the next store works and says so
    DataGame::setNum("totalGem", 3);
    DataGame::store();
    EXPECT_FALSE(SaveStatus::failing());
    EXPECT_EQ(noticeTitle(), "Your progress is saved again");
    EXPECT_EQ(ui::SaveNotice::current()->currentLabel(), "ok");
    EXPECT_EQ(stored()["totalUang"], 250);
    EXPECT_EQ(stored()["totalGem"], 3);
}

// An unreadable record is told once, however often the record is opened.
TEST_F(SaveNoticeTest, AnUnreadableRecordIsToldOnce) {
    int told = 0;
    SaveStatus::setListener([&](SaveStatus::Event e) { told += e == SaveStatus::Event::UnreadableFresh; });
    SaveStatus::reportUnreadable(false);
    SaveStatus::reportUnreadable(false);
    EXPECT_EQ(told, 1);
}

// A damaged record with no backup is set aside and said once, the name it
// is kept as on a line of its own.
TEST_F(SaveNoticeTest, ADamagedRecordIsToldOnceWithTheNameItIsKeptAs) {
    std::ofstream(dir / "WenaSalonSO.json") << "{\"totalUang\":12";
    DataGame::LOAD();
    auto* notice = ui::SaveNotice::current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(noticeTitle(), "Your saved progress could not be read");
    EXPECT_EQ(notice->currentLabel(), "warn long");
    std::string kept;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".broken-") != std::string::npos) kept = e.path().filename().string();
    ASSERT_FALSE(kept.empty());
    auto* name = dynamic_cast<rt::TextField*>(notice->getChildByName("tName").get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), kept);
    // It goes by itself, and the stores that follow say nothing more.
    for (int i = 0; i < ui::SaveNotice::kHoldFrames + 2 * ui::SaveNotice::kSlideFrames + 2; ++i) stage->tick();
    DataGame::store();
    EXPECT_EQ(ui::SaveNotice::current(), nullptr);
}

}  // namespace
