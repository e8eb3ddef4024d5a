/*
 * Drives the app step by step: it surveys the screen, acts on what it finds, and lets time pass. A
 * step may also bring in mischief or a colleague before the survey, so the survey shows their
 * first effects. Curiosity weighs the controls, and actions that are not a single control's doing
 * tell it to forget the last one. From time to time goHome checks that the app can still get back
 * to a resting page; failing that, or a control that stays pressed, throws.
 */
#include "monkey/monkey.h"

#include "data/game_manager.h"
#include "driver/finger.h"
#include "driver/scene.h"
#include "monkey/trail.h"
#include "platform/error.h"
#include "services/demo/demo.h"
#include "shell/start_up_load.h"
#include "shell/ui_manager.h"
#include "support/seeded.h"

#include <QDeadlineTimer>

namespace tavo::test {
namespace {

const QString loginPage = "登录与注册";
constexpr int mostStepsOutside = 150;

// Revealing can move or even destroy the item, so both its existence and its reach are tested
// again.
bool bringInReach(const Control& control) {
    if (control.item && !scene::reachable(control.item))
        scene::reveal(control.item);
    return control.item && scene::reachable(control.item);
}

bool named(const Control& control, std::initializer_list<const char*> words) {
    // Drops the page before the first colon but keeps a colon in front. A word can thus be tied to
    // the start of the name: ":登录" matches "登录" but not "重新登录", and a page called 登录与注册 does not
    // count.
    const QString name = ':' + control.key.section(':', 1);
    return std::ranges::any_of(words, [&](const char* word) { return name.contains(word); });
}

bool atHome(const Survey& survey) {
    return !UIManager::Sl实例->top() &&
           (survey.place == loginPage || std::ranges::any_of(survey.controls, [](const Control& control) {
                return control.key == "主界面:我的" && scene::reachable(control.item);
            }));
}

} // namespace

Monkey::Monkey(Dice& dice, services::LocalServices& server, Device& device, const QString& folder, QString phone)
    : dice_(dice),
      server_(server),
      device_(device),
      phone_(std::move(phone)),
      album_(folder + "/album", server),
      curiosity_(folder + "/memory") {
    // The callback holds this monkey, so the device must not ask for files once the monkey is
    // gone.
    device.desktop.improvise = [this](MediaKind kind, int maximum) {
        const QStringList paths = album_.pick(dice_, kind, maximum);
        trail("pick {0}", paths.join(' '));
        return paths;
    };
}

bool Monkey::finished() const {
    return device_.desktop.quits + device_.desktop.restarts > 0 || installing_ || stepsOutside_ > mostStepsOutside;
}

void Monkey::step() {
    const bool inside = UIManager::Sl实例->已登录() && StartUpLoad::instance->done();
    // Counts steps in a row without a login or with the start-up load unfinished; a single step
    // inside resets it. Step 151 in such a row ends the life.
    stepsOutside_ = inside ? 0 : stepsOutside_ + 1;
    if (dice_.oneIn(100))
        curiosity_.chooseFavourite(dice_);
    if (dice_.oneIn(12))
        mischief_.strike();
    if (inside && dice_.oneIn(8))
        colleague_.act();

    const Survey survey = lookPatiently();
    // Asked after the survey, since the mischief or the look itself may have ended this life.
    if (finished())
        return;
    act(survey);
    // Mostly until the transitions have ended, but also into the midst of them.
    pace_.run(dice_.among<Duration>({10ms, 100ms, 400ms, 400ms, 400ms, 400ms, 400ms, 1200ms}));
    for (const Control& control : survey.controls) {
        // Items may have vanished during the pause, hence the null check. By now every finger has
        // been lifted, so a control that is still down has missed its release.
        if (control.item && control.item->isVisible() && control.item->property("down").toBool())
            throw Error(control.key + " stays pressed without a finger");
    }
    if (dice_.oneIn(40))
        pace_.draw();
}

Survey Monkey::look() {
    Survey survey = Survey::take();
    reached_ += survey.templates;
    // An update cannot be declined: its popup stays until the installer has replaced the app.
    installing_ |= survey.place == "安卓更新下载" && Outbox::records("install").size() > installsBefore_;
    return survey;
}

/// Steps spent on an overlay teach little, so most of them wait for it to go.
Survey Monkey::lookPatiently() {
    Survey survey = look();
    // One step in five goes ahead under the overlay all the same.
    if (dice_.oneIn(5))
        return survey;
    for (int looks = 0; looks < 100 && !survey.waitingIn.isEmpty(); ++looks) {
        // After three more looks an overlay that offers controls is taken as something to use, not
        // to wait for. One without controls is waited on, up to 100 looks.
        if (looks == 3 && !survey.controls.empty())
            break;
        // The overlay may be waiting for a request that hangs, which only relenting serves.
        if (looks == 10)
            mischief_.relent();
        pace_.idle();
        survey = look();
    }
    return survey;
}

void Monkey::act(const Survey& survey) {
    const bool hasFields = std::ranges::count(survey.controls, Control::Kind::Field, &Control::kind) > 0;
    // The weights are relative. On a login page with fields they add up to 150, so a third of the
    // steps submit; on other pages with fields it is 8 of 108, and without fields submitting
    // cannot be drawn.
    dice_.doOneOf({
        {76, [&] { useControl(survey); }},
        {16, [&] { gesture(); }},
        {4, [&] { back(); }},
        {hasFields ? 4.0 : 0, [&] { fillIn(survey); }},
        {survey.place == loginPage ? 50
         : hasFields               ? 8.0
                                   : 0,
         [&] { submit(survey); }},
    });
}

void Monkey::useControl(const Survey& survey) {
    // Weighing also records where the last control led, so it is done once and the tries below
    // only edit the result.
    std::vector<double> weights = curiosity_.weigh(survey);
    for (int tries = 0; tries < 8 && !weights.empty(); ++tries) {
        const std::size_t index = dice_.weighted(weights);
        const Control& control = survey.controls[index];
        if (bringInReach(control)) {
            curiosity_.use(control);
            return use(control);
        }
        curiosity_.miss(control);
        // Keeps the index in line with the survey's controls while ruling this one out for the
        // next tries.
        weights[index] = 0;
    }
    dice_.oneIn(3) ? back() : gesture();
}

void Monkey::use(const Control& control) {
    const QPointF centre = scene::centreOf(control.item);
    if (control.kind == Control::Kind::Field) {
        type(control, dice_.oneIn(3) ? fittingText(control) : anyText(dice_));
    } else if (control.kind == Control::Kind::Draggable) {
        trail("drag {0}", control.key);
        finger::drag(centre, dice_.oneIn(3) ? centre + QPointF(0, 400) : anyPoint(), dice_.oneIn(3) ? 300ms : 60ms);
    } else if (dice_.oneIn(12)) {
        trail("hold {0}", control.key);
        finger::press(centre);
        pace_.run(1100ms);
        finger::release(centre);
    } else {
        const bool twice = dice_.oneIn(10);
        trail(twice ? "tap twice {0}" : "tap {0}", control.key);
        finger::tap(centre);
        if (twice)
            finger::tap(centre);
    }
}

void Monkey::type(const Control& field, const QString& text) {
    trail("type {0} '{1}'", field.key, text.left(30));
    if (!field.item->hasActiveFocus())
        finger::tap(scene::centreOf(field.item));
    // The tap may have hit something else or removed the field; typing now would send the text
    // elsewhere.
    if (!field.item || !field.item->hasActiveFocus())
        return;
    finger::key(Qt::Key_A, Qt::ControlModifier);
    // With everything selected, typing replaces the old text. Empty text types nothing, so the
    // selection has to be deleted.
    text.isEmpty() ? finger::key(Qt::Key_Delete) : finger::type(text);
    if (dice_.oneIn(4))
        finger::key(Qt::Key_Return);
}

QString Monkey::fittingText(const Control& field) {
    // The order matters: a field named 手机验证码 also contains 手机, but needs the code and not the
    // number.
    if (named(field, {"验证码"}))
        return server_.lastSmsCode(phone_);
    if (named(field, {"密码"}))
        return demoPassword;
    if (named(field, {"企业号"}))
        return services::demo::owner.phone;
    if (named(field, {"账号", "手机", "电话"}))
        return phone_;
    return dice_.among({"林", "草坪", "花间"}) + QString::number(dice_.between(1, 99));
}

void Monkey::fillIn(const Survey& survey) {
    for (const Control& control : survey.controls) {
        if (control.kind == Control::Kind::Field && bringInReach(control))
            type(control, fittingText(control));
    }
}

/// Chance alone would seldom get through a form.
void Monkey::submit(const Survey& survey) {
    // Several controls are used in a row here, so the next place cannot be credited to one of
    // them.
    curiosity_.digress();
    useAny(survey, {"获取验证码", "发送验证码"});
    // Gives the code time to arrive before fillIn reads the last one sent.
    for (int wait = 0; wait < 3; ++wait)
        pace_.idle();
    fillIn(survey);
    useAny(survey, {"同意协议", "协议开关"});
    if (survey.place == loginPage)
        useAny(survey, {":登录"});
    else
        useAny(survey, {"确定", "确认", "保存", "提交", "申请", "上传"});
}

/// Taps one of the buttons that have such a name and are not on already.
void Monkey::useAny(const Survey& survey, std::initializer_list<const char*> words) {
    std::vector<Control> buttons;
    std::ranges::copy_if(survey.controls, std::back_inserter(buttons), [&](const Control& control) {
        return control.kind == Control::Kind::Button && named(control, words) && control.item &&
               !control.item->property("checked").toBool();
    });
    // Without a match the draw yields a default control with no item, which bringInReach turns
    // down.
    if (const Control button = dice_.among(buttons); bringInReach(button))
        use(button);
}

QPointF Monkey::anyPoint() {
    const QSizeF size = ui::Window::instance().size();
    return {dice_.upTo(size.width()), dice_.upTo(size.height())};
}

void Monkey::gesture() {
    curiosity_.digress();
    const QPointF from = anyPoint();
    // Free, level or upright, each as likely.
    const QPointF to = dice_.among({anyPoint(), QPointF(anyPoint().x(), from.y()), QPointF(from.x(), anyPoint().y())});
    const Duration time = dice_.among<Duration>({40ms, 120ms});
    const auto doing = [&](const char* name, Action action) {
        // The wrapper copies the action, but the actions refer to the locals of this method, so
        // they must run before it returns.
        return [=] {
            trail("{0} at {1},{2} ({3},{4})", name, int(from.x()), int(from.y()), int(to.x()), int(to.y()));
            action();
        };
    };
    dice_.doOneOf({
        {5, doing("tap", [&] { finger::tap(from); })},
        {2, doing("double tap", [&] { finger::tap(from), finger::tap(from); })},
        {3, doing("drag", [&] { finger::drag(from, to, time); })},
        {3, doing("touch drag", [&] { finger::touchDrag(from, to, time); })},
        {1, doing("swipe back", [&] { finger::touchDrag({4, from.y()}, {to.x(), from.y()}, time); })},
        {1.5, doing("pinch", [&] { finger::pinch(from, dice_.among({0.2, 0.7, 3.0})); })},
        {1, doing("wheel", [&] { finger::wheel(from, dice_.between(-5, 5) * 120); })},
        {1,
         doing("back key under a finger", [&] { finger::press(from), back(), pace_.run(600ms), finger::release(to); })},
    });
}

void Monkey::back() {
    curiosity_.digress();
    trail("back");
    finger::key(Qt::Key_Escape);
}

void Monkey::goHome() {
    trail("going home");
    // Faults are lifted first, so that whatever still blocks the way home is the app's own doing.
    mischief_.relent();
    device_.host().setKeyboardHeight(0);
    // In real time, and ample: requests time out and videos are transcoded in it, on a machine that may be loaded.
    const QDeadlineTimer patience(qEnvironmentVariable("TAVO_PATIENCE", "90").toInt() * 1s);
    // Home only counts once nothing is waiting. An overlay is waited out, while any other place is
    // left by retreat.
    for (Survey survey = look(); !finished() && !(survey.waitingIn.isEmpty() && atHome(survey)); survey = look()) {
        if (patience.hasExpired())
            throw Error(format("Stuck at {0}, waiting in '{1}'. The screen shows: {2}", survey.place, survey.waitingIn,
                               scene::textsWithin().join(" | ")));
        survey.waitingIn.isEmpty() ? retreat(survey) : pace_.idle();
    }
}

/// Some dialogs ignore the back key, and some ask whether to leave.
void Monkey::retreat(const Survey& survey) {
    if (survey.place == "注册与重置/创建或加入企业") // Logging out is its only way back.
        useAny(survey, {"退出登录"});
    else if (GameManager::预览模式() && !UIManager::Sl实例->top() && dice_.oneIn(2))
        useAny(survey, {"退出预览模式"}); // The back key stays on the main page; the bar over it leads to the login.
    else if (dice_.oneIn(2))
        back();
    else
        useAny(survey, {"确定", "取消", "同意", "重试", "返回", "关闭"});
    // Lets the transition play before the next look, or the same dialog might be answered twice.
    pace_.run(400ms);
}

} // namespace tavo::test
