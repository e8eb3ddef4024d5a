/*
 * Weighs the controls of a survey by how seldom they were used and by what the places behind them
 * promise. Each weighing first learns where the last used control led, then updates the promise of
 * the current place, so attraction spreads backwards one step per visit. The memory is read on
 * construction and written on destruction, so an aborted process saves nothing.
 */
#include "monkey/curiosity.h"

#include <QDataStream>

namespace tavo::test {
namespace {

constexpr double leastAttraction = 0.004;
constexpr double lossPerStep = 0.6;

} // namespace

Curiosity::Curiosity(QString file) : file_(std::move(file)) {
    if (QFile memory(file_); memory.open(QIODevice::ReadOnly)) {
        QDataStream stream(&memory);
        stream >> uses_ >> leadsTo_ >> promise_;
    }
}

Curiosity::~Curiosity() {
    if (QFile memory(file_); memory.open(QIODevice::WriteOnly)) {
        QDataStream stream(&memory);
        stream << uses_ << leadsTo_ << promise_;
    }
}

std::vector<double> Curiosity::weigh(const Survey& survey) {
    if (!lastUsed_.isEmpty() && survey.waitingIn.isEmpty())
        leadsTo_[std::exchange(lastUsed_, {})] = survey.place;

    QHash<QString, int> alike;
    for (const Control& control : survey.controls)
        ++alike[control.key];

    std::vector<double> weights;
    double best = 0;
    for (const Control& control : survey.controls) {
        if (!control.item->isEnabled()) {
            weights.push_back(0);
            continue;
        }
        // Unused gives 1, one use 1/4, three uses 1/16.
        double attraction = 1 / std::pow(1 + uses_.value(control.key), 2);
        if (const QString target = leadsTo_.value(control.key); target != survey.place)
            attraction = std::max(attraction, lossPerStep * promise_.value(target));
        if (survey.place == favourite_ && !control.key.contains("返回"))
            attraction = 1;
        best = std::max(best, attraction);
        weights.push_back((attraction + leastAttraction) / alike[control.key]);
    }
    promise_[survey.place] = best;
    return weights;
}

void Curiosity::chooseFavourite(Dice& dice) {
    // The order of a hash's keys can differ between processes; sorting makes the draw depend on
    // the dice alone.
    QStringList places = promise_.keys();
    places.sort();
    favourite_ = dice.among(places);
    promise_[favourite_] = 1;
}

void Curiosity::use(const Control& control) {
    uses_[lastUsed_ = control.key] += 1;
}

} // namespace tavo::test
