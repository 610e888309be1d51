// The processor's play head in our RTAS layer: the transport the host hands over with each block.
// Set and read on the audio thread only, inside the process call.
#pragma once

#include "platform/rtas/RtasPlugInInterface.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace tl::rtas
{

class RtasPlayHead : public juce::AudioPlayHead
{
public:
    /** Before each block: the host's transport, or null when it has none. */
    void setTransport (const TlRtasTransport* hostTransport) noexcept
    {
        hasTransport = hostTransport != nullptr;

        if (hasTransport)
            transport = *hostTransport;
    }

    /** Without a transport there is no position at all, and the processor takes its defaults. */
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasTransport)
            return {};

        PositionInfo info;
        info.setBpm (transport.bpm);
        info.setIsPlaying (transport.isPlaying != 0);
        info.setPpqPosition (transport.ppqPosition);
        info.setTimeInSeconds (transport.timeInSeconds);
        return info;
    }

private:
    TlRtasTransport transport {};
    bool hasTransport = false;
};

} // namespace tl::rtas
