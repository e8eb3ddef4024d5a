/*
 * Checks path joining, file and folder operations and the device id of a data folder. The file
 * tests work below the data folder and look at the disk after failures too, since a failed call
 * must leave the earlier content in place.
 */
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/safe_path.h"
#include "support/test.h"

namespace tavo::test {
namespace {

TEST(SafePath, JoinsBelowTheBase) {
    // Two dots inside a name are ordinary characters; they mean the parent only as a whole path
    // segment.
    EXPECT_EQ(safeJoin("/data", "-1/海..洋/a.jpg"), "/data/-1/海..洋/a.jpg");
    EXPECT_EQ(safeJoin("/data/", "Diy/"), "/data/Diy/");
    EXPECT_EQ(safeChild("/data", "..a"), "/data/..a");
}

TEST(SafePath, RefusesWhatLeavesOrNamesTheBase) {
    // Backslashes count as separators, so a\..\..\x climbs out just as a/../../x does. A path such
    // as a/.. is refused too, because it ends at the base itself.
    for (const QString& relative : QStringList{"", ".", "./", "..", "../x", "a/../../x", "a/..", "a\\..\\..\\x", "/",
                                               "/etc/passwd", QString("a") + QChar::Null}) {
        EXPECT_THROW(safeJoin("/data", relative), UnsafePath) << relative.toStdString();
        EXPECT_EQ(safeJoinOrEmpty("/data", relative), "");
    }
    EXPECT_THROW(safeJoin("", "a"), UnsafePath);
    EXPECT_THROW(safeChild("/data", "a/b"), UnsafePath);
    EXPECT_TRUE(logged("拒绝不安全的路径:/etc/passwd"));
}

TEST(Files, WritesReplaceWholeFilesAndFailuresLeaveThemAlone) {
    const QString path = dataFolder() + "/新/a.txt";
    writeFile(path, "old");
    // The first three bytes are a UTF-8 byte order mark, which readTextFile leaves out of the text
    // it returns.
    writeFile(path + ".new", "\xEF\xBB\xBF婚礼");
    replaceFile(path + ".new", path);
    // The replacement has moved the .new file away, so this copy has no source. The next write
    // fails because a.txt is a file and cannot hold another.
    EXPECT_THROW(copyFile(path + ".new", path), Error);
    EXPECT_THROW(writeFile(path + "/below", "x"), Error);
    EXPECT_EQ(readTextFile(path), "婚礼");
    EXPECT_EQ(QDir(dataFolder() + "/新").entryList(QDir::Files), QStringList{"a.txt"});
}

TEST(Files, FoldersAreCopiedWithoutOverwritingAndRemovedWhole) {
    const QString source = dataFolder() + "/source";
    const QString copy = dataFolder() + "/copy";
    writeFile(source + "/a", "1");
    writeFile(source + "/sub/.b", "2");
    EXPECT_TRUE(copyFolder(source, copy));
    EXPECT_EQ(readFile(copy + "/sub/.b"), "2");

    writeFile(source + "/a", "changed");
    // False reports that a file was already there; the older copy keeps its "1".
    EXPECT_FALSE(copyFolder(source, copy));
    EXPECT_EQ(readFile(copy + "/a"), "1");

    removeFolder(source);
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_FALSE(copyFolder(source, copy));
    EXPECT_NO_THROW(removeFolder(source));
}

TEST(DataFolder, TheDeviceIdBelongsToTheFolder) {
    const QString first = dataFolder();
    const QString id = deviceId();
    setDataFolder(first + "/second");
    EXPECT_NE(deviceId(), id);
    // The trailing slash is dropped, so this names the first folder again and finds the id it had.
    setDataFolder(first + "/");
    EXPECT_EQ(deviceId(), id);
    EXPECT_EQ(dataFolder(), first);
}

} // namespace
} // namespace tavo::test
