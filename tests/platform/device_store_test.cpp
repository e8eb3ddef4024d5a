/*
 * Checks that preferences and secrets belong to the current data folder and how the encrypted file
 * behaves when it is damaged or when a removal and a write cross. The secrets functions are
 * asynchronous and are waited for with finish(), while SecretFile is called directly where the
 * order of steps matters.
 */
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/secret_file.h"
#include "platform/secrets.h"
#include "support/test.h"

#include <QTemporaryDir>

namespace tavo::test {

TEST(Preferences, BelongToTheDataFolder) {
    const QString first = dataFolder();
    preferences::set("开关企业消息", 0);
    EXPECT_EQ(preferences::get("开关企业消息", 1), 0);

    const QTemporaryDir second;
    setDataFolder(second.path());
    // The new folder has no such entry, so the fallback 1 comes back. The stored 0 stays with the
    // first folder and is found again after switching back.
    EXPECT_EQ(preferences::get("开关企业消息", 1), 1);

    setDataFolder(first);
    EXPECT_TRUE(preferences::has("开关企业消息"));
    preferences::remove("开关企业消息");
    EXPECT_FALSE(preferences::has("开关企业消息"));
}

TEST(Secrets, WithoutAKeyringAreEncryptedAndOwnerOnly) {
    finish(secrets::write("13800000001", "open-sesame"));
    finish(secrets::write("13800000002", "另一个"));
    EXPECT_EQ(finish(secrets::read("13800000001")), "open-sesame");

    const QByteArray stored = readFile(dataFolder() + "/secrets.bin");
    // Dropping the zero bytes turns an ASCII text in UTF-16 into its plain bytes, so one search
    // covers both encodings.
    EXPECT_FALSE(QByteArray(stored).replace('\0', "").contains("open-sesame"));
    EXPECT_FALSE(QFile::permissions(dataFolder() + "/secrets.key") & (QFile::ReadGroup | QFile::ReadOther));

    finish(secrets::remove("13800000001"));
    EXPECT_TRUE(finish(secrets::read("13800000001")).isNull());
    EXPECT_EQ(finish(secrets::read("13800000002")), "另一个");
}

TEST(Secrets, ADamagedFileHoldsNothingAndCanBeWrittenAgain) {
    finish(secrets::write("a", "1"));
    // One extra byte at the end is enough to make the file unreadable. Reading then gives null
    // instead of failing.
    writeFile(dataFolder() + "/secrets.bin", readFile(dataFolder() + "/secrets.bin") + "x");
    EXPECT_TRUE(finish(secrets::read("a")).isNull());
    finish(secrets::write("a", "2"));
    EXPECT_EQ(finish(secrets::read("a")), "2");
}

TEST(Secrets, ARemovalMarkGivesWayToAnEntryWrittenSince) {
    const SecretFile file(dataFolder());
    file.write("a", "old");
    file.remove("a");
    file.markRemoved("a");
    EXPECT_TRUE(file.isMarkedRemoved("a"));
    EXPECT_TRUE(file.read("a").isNull());

    // Storing an entry also takes away its removal mark.
    file.write("a", "new");
    EXPECT_FALSE(file.isMarkedRemoved("a"));
    // A removal that began before that write and could not reach the keyring ends after it.
    file.markRemoved("a");
    EXPECT_EQ(file.read("a"), "new");
    EXPECT_FALSE(file.isMarkedRemoved("a"));
}

} // namespace tavo::test
