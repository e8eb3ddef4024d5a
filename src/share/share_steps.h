// The steps that every share takes: the storefront's header, copies in storage, the server's id and the WeChat card.
#pragma once

#include "data/share.h"
#include "link/agreement_type.h"
#include "platform/lifetime.h"
#include "platform/picture.h"

namespace tavo {

/// A share that holds only who it is from: the storefront's pictures, name, introduction, phone and address.
Share shareFromStorefront();

/// Copies an object, given by its key or address, to the temporary share folder and gives the copy's key. Copies are
/// named after their checksum, so equal files share one. Throws when storage fails.
Task<QString> copyForSharing(QString object);

/// Sends the share as `TavO分享` or `TavO单方案分享` and waits for its id; throws `TimedOut` after 20 s.
/// `stored` gets the id whenever it comes, also when nobody waits any more, so it captures values only.
Task<> sendShare(AgreementType kind, Share share, std::function<void(const QString& id)> stored);

/// Hands WeChat a card for a page of the mini program, with the picture redrawn at `size`. It may be null.
void sendCard(const QString& title, const QString& description, const QString& page, const Picture& picture,
              QSize size = {400, 320});

/// The storefront's share picture, loaded first if need be. Null when it cannot be had.
Task<Picture> shareCover();

} // namespace tavo
