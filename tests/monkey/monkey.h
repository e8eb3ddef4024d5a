// Uses the app at random, among mischief and a busy colleague, and now and then makes sure that it is not stuck.
#pragma once

#include "monkey/colleague.h"
#include "monkey/curiosity.h"
#include "monkey/material.h"
#include "monkey/mischief.h"
#include "monkey/pace.h"

namespace tavo::test {

class Monkey {
public:
    /// It keeps its files in the folder, and logs in with the phone.
    Monkey(Dice& dice, services::LocalServices& server, Device& device, const QString& folder, QString phone);

    /// One tap, drag, pinch, key or text.
    void step();

    /// Ends all mischief. Throws unless every wait then ends and the main page or the login page can be reached.
    void goHome();

    /// Whether the app has quit, restarted or been replaced, or the monkey has locked itself out.
    bool finished() const;

    const QSet<QString>& reached() const { return reached_; }

private:
    Survey look();
    Survey lookPatiently();
    void act(const Survey& survey);
    void useControl(const Survey& survey);
    void use(const Control& control);
    void fillIn(const Survey& survey);
    void submit(const Survey& survey);
    void useAny(const Survey& survey, std::initializer_list<const char*> words);
    void retreat(const Survey& survey);
    void gesture();
    void back();

    void type(const Control& field, const QString& text);
    QString fittingText(const Control& field);
    QPointF anyPoint();

    Dice& dice_;
    services::LocalServices& server_;
    Device& device_;
    QString phone_;
    Album album_;
    Curiosity curiosity_;
    Mischief mischief_{dice_, server_, device_};
    Colleague colleague_{dice_, server_};
    Pace pace_;
    QSet<QString> reached_;
    std::size_t installsBefore_ = Outbox::records("install").size();
    bool installing_ = false;
    int stepsOutside_ = 0;
};

} // namespace tavo::test
