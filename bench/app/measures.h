// What is measured on the running app. Each takes an app that has just started; `Stopwatch` says what CPU time is.
#pragma once

#include "app/large_demo.h"

namespace tavo::bench {

/// The 99th percentile of a frame's CPU time while the finger flings the home list from its first plan to its last.
/// No cover is on the phone yet, so their downloads are inside.
double homeScroll(LargeDemo& demo);

/// The same in the list of orders by date, for 30 flings on from today and 30 back.
double ordersScroll(LargeDemo& demo);

/// The frames drawn plus the ticks of the frame clock during five seconds on the home page.
double idleFrames(LargeDemo& demo);

/// The 95th percentile of the CPU time from a touch on the calendar's arrow to the first frame with the new month and
/// its day's cards. On a tablet, since a phone has no arrows.
double monthChange(LargeDemo& demo);

/// The 95th percentile of the CPU time from a touch on an order's card to the first frame of its page, which is filled
/// by then. The first opening is among the samples; the frames of the fade that follows are not.
double openDetail(LargeDemo& demo);

/// The 95th percentile of the CPU time from the touch that opens a page until it is at rest, with the replies and
/// pictures that fill it; its fade runs through within one frame. Each page is opened three times, the first included.
/// Those that no short way leads to are opened by a call. Left out are the video viewer and the video's cover picker.
double openPages(LargeDemo& demo);

/// The median of the same samples for the page whose median is the highest; pages are told apart by their template.
double openSlowestPage(LargeDemo& demo);

/// Real time from the arrival of the login reply to the first frame that lists the plans, drawing included. It is
/// divided by the time for making the same script requests one after another and parsing each with `QJsonDocument`.
double loginAgainstFetch(LargeDemo& demo);

/// By how many percent the resident memory grows from round 20 to round 200 through a plan's preview, its viewer, an
/// order's page and back.
double memoryGrowth(LargeDemo& demo);

} // namespace tavo::bench
