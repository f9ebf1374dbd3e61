#pragma once

// Reading and writing numbers in the invariant and the current number format.
#include "platform/number_format.h"
#include "platform/number_formatting.h"
#include "platform/number_reading.h"
