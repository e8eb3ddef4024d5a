#include "devtest/test_pages.h"

#include "devtest/completion_trial.h"
#include "devtest/frame_trials.h"
#include "devtest/link_trial.h"
#include "devtest/native_trial.h"
#include "devtest/photo_trial.h"

namespace tavo {
namespace {

template <typename Page>
void open() {
    openPage<Page>();
}

constexpr std::pair<const char*, void (*)()> pages[] = {
    {"FollowMouse", open<FollowMouse>},           {"ceshi", open<ceshi>},     {"Test", open<Test>},
    {"手动掉线测试重连", open<手动掉线测试重连>}, {"显示FPS", open<显示FPS>}, {"测试GPT", open<测试GPT>},
};

} // namespace

QStringList testPageNames() {
    QStringList names;
    for (const auto& [name, opener] : pages)
        names << name;
    return names;
}

void openTestPage(const QString& name) {
    if (const qsizetype index = testPageNames().indexOf(name); index >= 0)
        pages[index].second();
}

} // namespace tavo
