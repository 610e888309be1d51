#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"

#include <gtest/gtest.h>

