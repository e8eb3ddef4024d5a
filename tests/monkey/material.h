// What the monkey has to type and to pick.
#pragma once

#include "host/desktop.h"
#include "monkey/dice.h"
#include "services/local_services.h"

namespace tavo::test {

/// Now and then empty, long, a path or markup.
QString anyText(Dice& dice);

/// Real pictures and a video, and a few files that are broken, misnamed or gone.
class Album {
public:
    Album(const QString& folder, const services::LocalServices& server);

    QStringList pick(Dice& dice, MediaKind kind, int maximum) const;

private:
    QStringList pictures_;
    QStringList videos_;
    QStringList duds_;
};

} // namespace tavo::test
