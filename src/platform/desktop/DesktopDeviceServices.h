#pragma once
// The desktop device's services, for code that wants them all; each has a header of its own.
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/desktop/DesktopVibration.h"
#include "platform/desktop/DesktopWebRequests.h"
