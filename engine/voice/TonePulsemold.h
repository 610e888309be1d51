// The product's single permanent voice: the oscillator and the gain stage, rendered in that order.
// It never ends; every note-on restarts the oscillator.
#pragma once

#include "engine/processing/ToneBase.h"
#include "engine/voice/Osc.h"
#include "engine/voice/PulsemoldModulation.h"

#include <memory>

namespace tl
{

class TonePulsemold : public ToneBase
{
public:
    /** Sets the oscillator's table-read variant, then builds the oscillator (on wave 1) and the gain stage. */
    explicit TonePulsemold (AudioNode* parentNode);
    ~TonePulsemold() override;

    /** Audio thread, between sub-blocks: remembers the note and restarts the oscillator at phase 0. */
    void noteOn (int noteNumber, int velocity, bool retrigger, int glideFromNote) override;
    void noteOff (int, int) override {}
    bool isFinished() override  { return false; }

    /** Audio thread: one sub-block (n <= 512) from audioIn to audioOut. */
    void render (int numSamples) override;

    /** The processor points it at the Used Wave and hands it to the oscilloscope. */
    Osc& getOsc() noexcept  { return *osc; }

private:
    std::unique_ptr<Osc> osc;
    std::unique_ptr<PulsemoldModulation> modulation;

    JUCE_DECLARE_NON_COPYABLE (TonePulsemold)
};

} // namespace tl
