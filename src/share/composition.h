// A page composed for a customer from texts and pictures, and how it becomes a share.
#pragma once

#include "data/plan.h"
#include "data/share.h"
#include "platform/picture.h"

namespace tavo {

/// A picture, panorama or video that was picked from a schedule.
struct 素材缓存 {
    QString key; ///< In storage.
    Picture 封面图;
    查看素材类型 素材类型{};
    bool 官方素材 = true; ///< It is shared where it lies; anything else is copied first.
};

struct ComposedBlock {
    Share::KindEnum kind{};
    QString text;
    std::vector<素材缓存> media;
};

/// Copies what has to be copied, one object after another, and throws when storage fails.
Task<Share> buildShare(QString title, std::vector<ComposedBlock> blocks);

/// The size at which a block's picture goes on the card: 500 on its longer side.
QSize cardSizeFor(QSize picture);

} // namespace tavo
