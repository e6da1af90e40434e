/*
 * Sends JSON commands to a headless application and checks that showing a window loads the record,
 * plays the transition and replaces the window shown before. The fixture builds the application
 * over an empty folder, gives it the shell's root, registers two windows and the commands, and
 * only then starts the root. The test reads everything back through further commands, so it sees
 * the state as a client of the protocol would.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Application.h"
#include "app/GameCommands.h"
#include "data/DataGame.h"
#include "runtime/SharedObject.h"
#include "shell/BaseClip.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

struct StandInMap : shell::BaseClip {
    StandInMap() { AddDispatcher(); }
};

class GameCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the removal
        // below clears what an earlier process with the same id left.
        dir = fs::temp_directory_path() / ("salon-gamecmd-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        app::Options o;
        o.headless = true;
        o.dataDir = dir.string();
        application = std::make_unique<app::Application>(o);
        // DataGame is reached through static calls, so its state would otherwise carry over from a
        // test run earlier in this process.
        data::DataGame::reset();
        root = std::make_shared<shell::Main>();
        application->setRoot(root);
        shell::WindowRegistry::instance().add("Transisi", [] { return std::make_shared<rt::Sprite>(); });
        shell::WindowRegistry::instance().add("Task", [] { return std::make_shared<StandInMap>(); });
        app::registerGameCommands(*application, *root, registry);
        root->start("");
    }
    void TearDown() override {
        application.reset();
        data::DataGame::reset();
        fs::remove_all(dir);
    }
    // The command must be registered: the pointer from find is used without a check.
    json run(const json& c) { return (*registry.find(c["cmd"].get<std::string>()))(c); }

    fs::path dir;
    std::unique_ptr<app::Application> application;
    std::shared_ptr<shell::Main> root;
    app::CommandRegistry registry;
};

}  // namespace

TEST_F(GameCommands, ShowLoadsTheRecordAndFadesToTheWindow) {
    json shown = run({{"cmd", "show"}, {"window", "Task"}, {"stage", 2}, {"level", 5}});
    EXPECT_EQ(shown["ticks"], 21);  // ten steps up, the swap, ten steps down
    json game = run({{"cmd", "game"}});
    EXPECT_EQ(game["state"], shell::Main::STATE_GAME);
    EXPECT_EQ(game["windowKe"], "Task");
    EXPECT_EQ(game["windows"], json::array({"windowTask"}));
    EXPECT_EQ(game["DataGame"]["stageNow"], 2);
    EXPECT_EQ(game["DataGame"]["levelNow"], 5);

    // LOAD ran and stored: the record is the same in memory and on disk.
    json memory = run({{"cmd", "record"}})["record"];
    // With stored set, the reply is the record as saved, for comparison with the one in memory.
    json stored = run({{"cmd", "record"}, {"stored", true}})["record"];
    EXPECT_EQ(memory["stageBuka"], 1);
    EXPECT_EQ(memory, stored);

    // Showing again replaces the window with a new one.
    auto first = root->windowOf("Task");
    run({{"cmd", "show"}, {"window", "Task"}});
    EXPECT_NE(root->windowOf("Task"), first);
    EXPECT_EQ(first->parent(), nullptr);
}
