#include "shell/input_helpers.h"

#include "platform/log.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QValidator>

namespace tavo {
namespace {

class CharacterFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        caret -= static_cast<int>(std::ranges::count_if(text.left(caret), isInvalid));
        text.removeIf(isInvalid);
        return Acceptable;
    }

private:
    static bool isInvalid(QChar character) {
        static constexpr QStringView invalidChars = u"/~@!#$%^&*￥…;_\"+=";
        return character.isNull() || invalidChars.contains(character);
    }
};

class TouchCaret : public QObject {
public:
    explicit TouchCaret(const ui::Field& field) : QObject(field.quickItem()), field_(field) {
        field.quickItem()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: press(); break;
        case QEvent::MouseButtonDblClick: field_.call("selectAll"); break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: break;
        default: return false;
        }
        event->accept();
        return true;
    }

    void press() const {
        field_.quickItem()->setKeepMouseGrab(true);
        field_.focus();
        field_.call("deselect");
        field_.set("cursorPosition", field_.text().size());
        QGuiApplication::inputMethod()->show();
    }

    ui::Field field_;
};

} // namespace

void 检测非法字符输入(const ui::Field& 输入框) {
    if (!输入框)
        return logError("没找到输入框");
    输入框.set("validator", QVariant::fromValue<QValidator*>(new CharacterFilter(输入框.quickItem())));
}

void 可以点击复制粘贴移动光标(const ui::Field& 目标Ifd) {
    if (目标Ifd)
        new TouchCaret(目标Ifd);
}

} // namespace tavo
