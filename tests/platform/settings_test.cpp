/*
 * Writes INI text to a temporary file and reads it back as Settings. The first test reads the
 * complete text and sends the result through saveSettings and back. The second spoils one entry of
 * it at a time and looks for the complaint.
 */
#include "platform/error.h"
#include "platform/settings.h"
#include "support/test.h"

#include <QTemporaryDir>

namespace tavo::test {
namespace {

const QString complete = R"([server]
host=example.org
port=7000
scripts=https://example.org/php/
likes=https://likes.example.org
[storage]
public=https://bucket.example.org
region=cn-hangzhou
[links]
图片选择器=https://example.org/a,b
)";

// The folder is deleted on return, so the result must not need the file any more.
Settings load(const QString& text) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("settings.ini"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    return loadSettings(file.fileName());
}

TEST(Settings, AreReadWithTheirSlashesSetRightAndSurviveASave) {
    const Settings values = load(complete);
    EXPECT_EQ(values.serverPort, 7000);
    // The script address loses its closing slash, while the storage address gains one.
    EXPECT_EQ(values.scriptsBase, "https://example.org/php");
    EXPECT_EQ(values.storagePublic, "https://bucket.example.org/");
    // The text has no entry for this, so the default shows.
    EXPECT_EQ(values.deviceIp, "该功能暂不做");
    EXPECT_EQ(values.links.value("图片选择器"), "https://example.org/a,b");

    const QTemporaryDir folder;
    saveSettings(values, folder.filePath("copy.ini"));
    EXPECT_TRUE(loadSettings(folder.filePath("copy.ini")) == values);
}

TEST(Settings, AFaultIsNamedInOneLine) {
    const struct {
        QString good, bad;
        std::string complaint;
    } cases[] = {
        {"host=example.org", "", "server/host is missing"},
        {"host=example.org", "host=tcp://example.org", "server/host must be"},
        {"port=7000", "port=70000", "server/port must be"},
        {"port=7000", "port=http", "server/port must be"},
        {"scripts=https://", "scripts=", "server/scripts must be"},
        {"region=cn-hangzhou", "region=", "storage/region is missing"},
        {"=https://example.org/a,b", "=file:///etc", "links/图片选择器 must be"},
    };
    using namespace testing;
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { load(QString(complete).replace(fault.good, fault.bad)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(fault.complaint), Not(HasSubstr("\n")))));
    }
    EXPECT_THAT([] { loadSettings("absent.ini"); }, ThrowsMessage<Error>(HasSubstr("absent.ini")));
}

} // namespace
} // namespace tavo::test
