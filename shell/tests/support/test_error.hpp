#pragma once
// The error code of the tests' own helpers (servers, drivers, fixtures).
#include "util/result.hpp"

namespace tenvo {

enum class TestErrc {
    kFailed,
};

}  // namespace tenvo
