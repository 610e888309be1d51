/*
 * Builds a sub-processor as a child node of its owning processor and keeps that owner for later
 * use.
 */
#include "engine/processing/AudioProcessorMixin.h"

#include "engine/processing/AudioProcessorBase.h"

namespace tl
{

AudioProcessorMixin::AudioProcessorMixin (AudioProcessorBase& ownerProcessor)
    : AudioNode (&ownerProcessor), owner (&ownerProcessor)
{
}

} // namespace tl
