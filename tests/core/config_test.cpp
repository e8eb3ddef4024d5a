/*
 * Checks the configuration file: its exact text, its three backups, saves that overlap or fail,
 * and loading when the file is damaged, along with the presets and folders that belong to the
 * configuration. Saving is asynchronous and reports through a callback, so the tests wait for that
 * before they look at the files. Loading tries the main file first and turns to the backups only
 * when that file exists but cannot be used.
 */
#include "core_fixture.h"
#include "data/config_file.h"
#include "plan_fixture.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/safe_path.h"

#include <QDateTime>

#include <sys/ptrace.h>
#include <sys/wait.h>

namespace tavo::test {
namespace {

class ConfigTest : public DeviceTest {
protected:
    static QString path(const QString& suffix = {}) { return dataFolder() + "/Tavo.cfg" + suffix; }

    static QByteArray textOf(const QString& company) { return json::writeUtf8(Config{.公司名称 = company}); }

    /// The company in the file, and in its three backups.
    static QStringList stored() {
        QStringList names;
        for (const QString& file : {path(), path(".Last_1"), path(".Last_2"), path(".Last_3")})
            names << (QFile::exists(file) ? json::readUtf8<Config>(readFile(file)).公司名称 : "-");
        return names;
    }

    void save(const QString& company) {
        game.Cfg.公司名称 = company;
        bool saved = false;
        // Waiting for the callback keeps consecutive calls apart, so each one is a save of its own
        // and moves the backups on.
        Config::Save保存cfg([&] { saved = true; });
        ASSERT_TRUE(eventually([&] { return saved; }));
    }
};

TEST_F(ConfigTest, TheFileIsExactAndReadsBack) {
    const auto plan = officialPlan(7, "海💍");
    plan->图片 = "1.jpg;";
    plan->视频 = "";
    plan->风格 = "中式;";
    plan->自定义标签 = TagChoices{{3, {1, 0}}, {-1, {}}};
    plan->创建时间 = DateTime(2024, 1, 31, 9, 5);
    plan->外链 = "http://a/\"b\"";
    plan->PSD价格 = 12.5F;
    plan->上传完成 = false;
    game.Cfg = {
        .本机默认登录的TEL = "123", .Server方案信息类 = List<方案信息类>{plan}, .签名 = "a\nb", .数据根目录 = "/d"};
    // The file is compared with the fixture byte for byte, so the clock is fixed before the save.
    setWallClock(DateTime(2025, 5, 1, 18, 30));
    save("花");

    const QByteArray expected = readFile(fixture("Tavo.cfg"));
    EXPECT_EQ(readFile(path()), expected);
    EXPECT_FALSE(QFile::exists(path("缓存")));
    const auto read = json::readUtf8<Config>(expected);
    // The stored file ends in a line break that the JSON writer itself does not add.
    EXPECT_EQ(json::writeUtf8(read) + '\n', expected);
    // The flag was false when saved, yet a plan read from the file counts as finished.
    EXPECT_TRUE(read.Server方案信息类.at(0)->上传完成);
}

TEST_F(ConfigTest, BackupsFillAndThenRotate) {
    save("a");
    EXPECT_EQ(stored(), QStringList({"a", "-", "-", "-"}));
    save("b");
    // The first save had nothing to back up. The second finds no backups and fills all three with
    // the former content.
    EXPECT_EQ(stored(), QStringList({"b", "a", "a", "a"}));
    save("c");
    save("d");
    // By now each backup holds a different former content, with the oldest in .Last_1.
    EXPECT_EQ(stored(), QStringList({"d", "a", "b", "c"}));
}

TEST_F(ConfigTest, SavesTakeTurnsAndAFailedOneFreesTheWay) {
    // A folder in the place of the working file makes the write fail. The failed save never calls
    // back, which is why "failed" is missing from `done` below.
    makeFolder(path("缓存"));
    QStringList done;
    Config::Save保存cfg([&] { done << "failed"; });
    ASSERT_TRUE(eventually([] { return logged("保存Config 失败！:"); }));
    removeFolder(path("缓存"));

    game.Cfg.公司名称 = "first";
    Config::Save保存cfg([&] { done << "first"; });
    // The name changes while the first save may still be waiting. The backups must hold "first",
    // so each save writes the configuration as it stood at its own call.
    game.Cfg.公司名称 = "second";
    Config::Save保存cfg([&] { done << "second"; });
    ASSERT_TRUE(eventually([&] { return done.size() == 2; }));
    EXPECT_EQ(done, QStringList({"first", "second"}));
    EXPECT_EQ(stored(), QStringList({"second", "first", "first", "first"}));
}

// A process that is killed leaves the files as they were at one of its system calls, so the saver is halted at each.
TEST_F(ConfigTest, ASaveKilledAtAnyStepLeavesAConfigurationThatLoads) {
    // The first content is written before the fork, so the parent finds a valid file at the very
    // first halt.
    writeConfigFile(textOf("1"));
    const QByteArray second = textOf("2");
    const QByteArray third = textOf("3");
    const pid_t saver = fork();
    if (saver == 0) {
        // The child asks to be traced and then stops itself, so the parent is in control before
        // anything is written. It leaves through _exit, which skips the destructors and exit
        // handlers it shares with the test process.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(1);
        raise(SIGSTOP);
        writeConfigFile(second); // Fills the backups.
        writeConfigFile(third);  // Rotates them.
        _exit(0);
    }

    QStringList seen;
    int status = 0;
    while (waitpid(saver, &status, 0) == saver && WIFSTOPPED(status)) {
        // The parent loads the files as a restarted app would, and notes the company only when it
        // changes. Any halt with a missing or half-written file would add a further entry to
        // `seen`.
        if (const QString company = readConfigFile().公司名称; !seen.endsWith(company))
            seen << company;
        // Lets the child run to the next entry to or return from a system call. The loop ends when
        // waitpid reports an exit instead of a stop.
        ptrace(PTRACE_SYSCALL, saver, nullptr, nullptr);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen, QStringList({"1", "2", "3"}));
    // The main file was usable at every halt, so the backups were never needed.
    EXPECT_FALSE(logged("进入备份cfg读取"));
}

TEST_F(ConfigTest, AnUnusableFileFallsBackToTheNewestReadableBackup) {
    writeFile(path(".Last_1"), "{ broken");
    writeFile(path(".Last_2"), textOf("newer"));
    writeFile(path(".Last_3"), textOf("older"));
    QFile older(path(".Last_3"));
    ASSERT_TRUE(older.open(QFile::ReadWrite));
    // The newest backup is chosen by modification time, so .Last_3 is set back a day. The broken
    // .Last_1 is passed over.
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime));
    EXPECT_TRUE(readConfigFile().公司名称.isNull()) << "a missing file starts from the defaults";

    // An empty file, valid JSON that is no object, and JSON that breaks off.
    for (const char* unusable : {"", "[1]", "{\"a\": "}) {
        writeFile(path(), unusable);
        game.加载Cfg();
        EXPECT_EQ(game.Cfg.公司名称, "newer");
        EXPECT_EQ(game.Cfg.风格预设, QStringList{"中式"}) << "a backup keeps its own presets";
        EXPECT_FALSE(Config::正在保存cfg);
    }
    EXPECT_TRUE(logged(path(".Last_2  读取成功!")));

    QFile::remove(path(".Last_2"));
    older.remove();
    // Only the broken backup is left, so loading ends at the defaults, and those take their
    // presets from the table.
    EXPECT_THAT(readConfigFile().风格预设, testing::Contains("简约"));
}

TEST_F(ConfigTest, PresetsComeFromTheTable) {
    EXPECT_THAT(game.Cfg.风格预设, testing::IsSupersetOf({"中式", "简约"}));
    EXPECT_THAT(game.Cfg.色系预设, testing::Contains("红色"));
    EXPECT_THAT(game.Cfg.环境预设, testing::Contains("室内"));

    const QString table = dataFolder() + "/table";
    writeFile(table, "\xEF\xBB\xBF风格:{中式, 欧式,,\r\n  in\ns}色系:{蓝色}环境:{unclosed");
    Config config;
    config.初始化CT(table);
    // Empty entries are dropped and letters become capitals. A line break vanishes with the
    // indentation after it, so "in" and "s" join to INS, while the space before 欧式 stays. The byte
    // order mark does not hide the first key.
    EXPECT_EQ(config.风格预设, QStringList({"中式", " 欧式", "INS"}));
    EXPECT_EQ(config.色系预设, QStringList{"蓝色"});
    // The unclosed list is logged, and the preset from before is kept.
    EXPECT_EQ(config.环境预设, QStringList{"室内"});
    EXPECT_TRUE(logged("Failed to read file"));
}

TEST_F(ConfigTest, FoldersFollowTheAccount) {
    const QString root = dataFolder() + "/数据";
    // A leftover file in the temporary cache, which setting up the folders must clear.
    writeFile(root + "/临时缓存/old", "x");
    Config::设置目录();
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Cache", "临时缓存"}));
    EXPECT_TRUE(QDir(game.Cfg.临时缓存).isEmpty());
    EXPECT_TRUE(game.Cfg._DiyFAPath.isNull());

    game.企业版所属账号 = "123";
    Config::设置目录();
    EXPECT_EQ(game.Cfg._DiyFAPath, root + "/123/Diy/");
    EXPECT_TRUE(QDir(root + "/123/档期数据").exists());

    // The account becomes a folder name, so one that leads out of the data root is refused and the
    // folder paths are left unset.
    game.企业版所属账号 = "../out";
    EXPECT_THROW(Config::设置目录(), UnsafePath);
    EXPECT_TRUE(game.Cfg.小程序目录.isNull());
}

TEST(DayBadge, GrowsFromGreenToRed) {
    // Zero is transparent, anything up to 2 is green, even a negative count, 3 to 5 are orange and
    // 6 is red.
    const std::pair<int, const char*> cases[] = {{0, "#00000000"}, {-1, "#ff00ff00"}, {2, "#ff00ff00"},
                                                 {3, "#ffff6a00"}, {5, "#ffff6a00"},  {6, "#ffff0000"}};
    for (const auto& [count, colour] : cases)
        EXPECT_EQ(Config::档期日程颜色(count).name(QColor::HexArgb), colour) << count;
}

} // namespace
} // namespace tavo::test
