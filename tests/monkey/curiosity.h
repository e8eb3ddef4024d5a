// Draws the monkey to the controls that it has seldom used, and to those that lead towards such controls.
#pragma once

#include "monkey/dice.h"
#include "monkey/survey.h"

namespace tavo::test {

class Curiosity {
public:
    /// Goes on from what an earlier process has left in the file, and leaves its own memory there.
    explicit Curiosity(QString file);
    ~Curiosity();

    /// How much each control of the survey attracts. The survey also shows where the last control has led.
    std::vector<double> weigh(const Survey& survey);

    /// Some things take many steps on one page, so one of the known places keeps its attraction for a while.
    void chooseFavourite(Dice& dice);

    void use(const Control& control);
    /// It could not be reached.
    void miss(const Control& control) { uses_[control.key] += 0.5; }
    /// Something else was done, so the next place is not the last control's doing.
    void digress() { lastUsed_.clear(); }

private:
    QString file_;
    QHash<QString, double> uses_;
    QHash<QString, QString> leadsTo_;
    QHash<QString, double> promise_; ///< Of each place: the attraction of its best control when it was last seen.
    QString lastUsed_;
    QString favourite_;
};

} // namespace tavo::test
