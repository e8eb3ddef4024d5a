// Comes first in the precompiled header. The stable_sort of libstdc++ 12 calls a function that the same library marks
// as deprecated, and Clang 19 would blame each caller for it.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <memory>
#pragma GCC diagnostic pop
