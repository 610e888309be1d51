// What the wave view draws each wave from: the engine's public table of it, pointed to from the
// wave processor's point store when the editor window is built.
#pragma once

#include "engine/waves/WavePointStore.h"

namespace tl
{

class WaveProcessor;

/** Message thread: points the store's shown tables at the wave processor's public wave tables and
    returns the store. */
WavePointStore& showWaveTables (WaveProcessor& waves);

} // namespace tl
