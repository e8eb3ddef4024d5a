/*
 * Checks the demo content against its own catalogue: each official plan that the script returns
 * must have the media files it names, and the drawn panoramas must close on themselves.
 */
#include "platform/picture.h"
#include "services/demo/art/photos.h"
#include "services/demo/demo.h"
#include "services/record_text.h"
#include "support/seeded.h"
#include "support/test.h"

#include <QTemporaryDir>

namespace tavo::services {
namespace {

TEST(Demo, EveryOfficialPlanHasTheMediaThatItLists) {
    const QTemporaryDir folder;
    LocalServices server(folder.path(), test::seeded(Seed::Demo));
    const QJsonArray plans = parseArray(server.runScript("zvtavo/GetHLFA.php"));
    ASSERT_EQ(plans.size(), demo::officialPlanCount);
    for (const QJsonValue plan : plans) {
        // A missing object reads as empty, so isEmpty() below also tells whether a file is there.
        const auto file = [&](const QString& kind, const QString& ending) {
            return server.object(format("ZvTavO/婚礼素材方案/{0}/{1}_{0}{2}", plan["名称"].toString(), kind, ending))
                .value_or("");
        };
        const auto items = [&](const QString& kind) { return plan[kind].toString().split(';', Qt::SkipEmptyParts); };
        SCOPED_TRACE(plan["名称"].toString().toStdString());
        EXPECT_FALSE(decodePicture(file("封面", ".jpg")).isNull());
        // A preview has to exist exactly when the plan has a PSD price.
        EXPECT_EQ(file("PSD预览图", ".jpg").isEmpty(), plan["PSD价格"].toDouble() == 0);
        for (const QString& kind : {QString("图片"), QString("全景图")}) {
            for (const QString& item : items(kind))
                EXPECT_TRUE(file(kind, '_' + item).startsWith("\xFF\xD8"));
        }
        for (const QString& item : items("视频")) {
            // avc1 is the code by which an MP4 file names H.264 video.
            EXPECT_TRUE(file("视频", '_' + item).contains("avc1"));
            // Covers may be missing for this one plan only, and there they must be.
            EXPECT_EQ(file("视频", '_' + item + "_封面图").isEmpty(), plan["id"] == demo::coverlessVideoPlan.id);
        }
    }
}

TEST(Demo, PanoramasHaveNoSeam) {
    for (const art::Venue venue : {art::Venue::Hall, art::Venue::Lawn, art::Venue::Seaside, art::Venue::Night}) {
        const QImage sphere = art::panorama({art::garden, venue}, 512);
        ASSERT_EQ(sphere.size(), QSize(512, 256));
        // The first and last columns become neighbours when the picture is wrapped round a sphere.
        EXPECT_EQ(sphere.copy(0, 0, 1, 256), sphere.copy(511, 0, 1, 256));
    }
}

} // namespace
} // namespace tavo::services
