// Any text is refused with an Error, or gives a record that can be used, written and read back to the same text.
#include "data/game_manager.h"
#include "data/notice.h"
#include "data/share.h"
#include "data/storefront.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json/value.h"
#include "require.h"

#include <QTemporaryDir>

namespace tavo::fuzz {
namespace {

void use(const auto&) {}

void use(const 档期信息& schedule) {
    schedule.检查小标签();
    schedule.计算收款比例();
    schedule.档期办事日期_农历();
    schedule.根据表单类型获取2个主要人名();
}

template <typename T>
void check(QByteArrayView text) {
    T record;
    try {
        record = json::readUtf8<T>(text);
    } catch (const Error&) {
        return;
    }
    use(record);
    const QByteArray written = json::writeUtf8(record);
    require(json::writeUtf8(json::readUtf8<T>(written)) == written, "what was written reads back");
}

/// The first byte of an input, counted from "a", chooses what the rest is read as.
constexpr std::array checks{check<档期信息>, check<浏览记录>,   check<账单流水>,
                            check<Config>,   check<Share>,      check<OrderedMap<int, std::shared_ptr<业务信息>>>,
                            check<通知>,     check<小程序数据>, check<json::Value>};

} // namespace
} // namespace tavo::fuzz

static void startApp() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    Q_INIT_RESOURCE(platform_assets); // Nothing else would draw the lunar table out of the archive.
    static const QTemporaryDir folder;
    tavo::setDataFolder(folder.path());
    [[maybe_unused]] static const auto* const game = new tavo::GameManager;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using tavo::fuzz::checks;
    if (size > 0)
        checks[static_cast<uchar>(*data - 'a') % checks.size()]({data + 1, data + size});
    return 0;
}
