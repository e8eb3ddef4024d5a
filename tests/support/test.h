// What every test file needs.
#pragma once

#include "support/fixtures.h"
#include "support/logs.h"
#include "support/wait.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
