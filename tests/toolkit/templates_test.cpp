/*
 * Checks that templates named to the window, or to compileAhead, start compiling before use, and
 * that adding one in mid-compilation still gives a finished item.
 */
#include "support/test.h"
#include "toolkit/templates.h"
#include "toolkit/ui.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace tavo::test {
namespace {

// Finds a template's component among the engine's direct children, by its path as object name;
// null if there is none.
const QQmlComponent* componentOf(const QString& templatePath) {
    return ui::Window::instance().engine().findChild<QQmlComponent*>(templatePath, Qt::FindDirectChildrenOnly);
}

TEST(CompiledAhead, TheFirstFramesTemplatesAreUnderWayBeforeAnythingAsksForThem) {
    const ui::Window window({390, 844}, {"trial_card"});
    const QQmlComponent* card = componentOf("trial_card");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isLoading() || card->isReady()) << card->errorString().toStdString();
}

TEST(CompiledAhead, ATemplateThatIsStillCompilingIsMadeAtOnce) {
    const ui::Window window({390, 844});
    ui::detail::compileAhead("trial_card");
    // Without this the template might be ready already, and the next step would prove nothing.
    ASSERT_TRUE(componentOf("trial_card")->isLoading());
    const ui::Item card = window.canvas().add("trial_card");
    EXPECT_EQ(card.child("title").get("text").toString(), "ready");
}

} // namespace
} // namespace tavo::test
