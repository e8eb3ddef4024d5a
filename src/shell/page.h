// What the code of every page needs of the shell and the toolkit.
#pragma once

#include "platform/format.h"
#include "shell/device.h"
#include "shell/ui_manager.h"
#include "shell/waiting.h"
