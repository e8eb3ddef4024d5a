// The phone's gallery picker, answered by the desktop's file dialog.
#pragma once

#include "host/desktop.h"
#include "host/method_table.h"
#include "platform/lifetime.h"

namespace tavo {

class MediaPicker {
public:
    MediaPicker(NativeMethods& methods, Desktop& desktop);

private:
    void open(MediaKind kind, int maximum);
    Task<> pick(MediaKind kind, int maximum);

    Desktop& desktop_;
    Lifetime pick_;
};

} // namespace tavo
