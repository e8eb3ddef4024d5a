// No markup makes Qt's rich text refer to a resource, and an escaped value brings no tag of its own.
#include "require.h"
#include "toolkit/markup.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QTextFormat>

namespace tavo::fuzz {
namespace {

class OfflineDocument : public QTextDocument {
    // Qt comes here for content that the document does not hold itself, so any such request ends
    // the run.
    QVariant loadResource(int, const QUrl&) override {
        require(false, "nothing is fetched");
        return {};
    }
};

void check(const QString& markup) {
    OfflineDocument document;
    document.setHtml(ui::markupToHtml(markup));
    // A format can name a picture that was not requested yet, so the override alone would not
    // notice it.
    for (const QTextFormat& look : document.allFormats()) {
        require(!look.hasProperty(QTextFormat::ImageName) && !look.hasProperty(QTextFormat::BackgroundImageUrl),
                "no picture is named");
    }

    // Breaks are tags that a value may bring, so they are taken out. What is left must have as
    // many tags as empty markup gives.
    const QString value = ui::markupToHtml(ui::escaped(markup)).remove("<br>");
    require(value.count('<') == ui::markupToHtml({}).count('<'), "a value opens no tag");
}

} // namespace
} // namespace tavo::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The application picks its platform plugin while it is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    [[maybe_unused]] static const auto* const application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tavo::fuzz::check(QString::fromUtf8(data, static_cast<qsizetype>(size)));
    return 0;
}
