// The executable's version. A build may set TENVO_APP_VERSION to make another version of the
// same program (the update tests install one).
#include "app/app_config.hpp"

#ifndef TENVO_APP_VERSION
#define TENVO_APP_VERSION "1.3.0"
#endif

namespace tenvo::app {

const std::string_view kVersion = TENVO_APP_VERSION;

}  // namespace tenvo::app
