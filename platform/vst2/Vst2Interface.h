// The VST 2.4 interface for our own code: our declarations, placed in the namespace Vst2 as JUCE
// places them, so that our code and JUCE's wrapper or hosting code see the very same types.
#pragma once

namespace Vst2
{
#include "platform/vst2/pluginterfaces/vst2.x/aeffect.h"
#include "platform/vst2/pluginterfaces/vst2.x/aeffectx.h"
} // namespace Vst2
