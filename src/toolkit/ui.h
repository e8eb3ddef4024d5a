// The toolkit as pages use it.
#pragma once

#include "toolkit/component.h"
#include "toolkit/gesture.h"
#include "toolkit/list.h"
#include "toolkit/markup.h"
#include "toolkit/panel.h"
#include "toolkit/tween.h"
#include "toolkit/window.h"
