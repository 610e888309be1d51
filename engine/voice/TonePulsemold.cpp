#include "engine/voice/TonePulsemold.h"

namespace tl
{

namespace
{
    constexpr int segmentTableRead = 2;     // the oscillator's table-read variant: Catmull-Rom entries at 1/32 sample
}

TonePulsemold::TonePulsemold (AudioNode* parentNode) : ToneBase (parentNode)
{
    ports->oscInterpolation.setStep (segmentTableRead);
    osc = std::make_unique<Osc> (this);
    modulation = std::make_unique<PulsemoldModulation> (this, ports->audioIn, ports->oscOutput,
                                                        ports->mix.buffer, ports->audioOut);
}

TonePulsemold::~TonePulsemold()
{
    osc.reset();
    modulation.reset();
}

void TonePulsemold::noteOn (int noteNumber, int velocity, bool /*retrigger*/, int /*glideFromNote*/)
{
    note = noteNumber;
    osc->noteOn (noteNumber, velocity, 0.0);
}

void TonePulsemold::render (int numSamples)
{
    osc->updateOneShotState();

    // oneShotMode still holds the type of the previous render, so a change of Speed Type takes
    // one sub-block to change the renderer.
    if (osc->isOneShotFinished())
        osc->renderHold (numSamples);
    else if (osc->isOneShotMode())
        osc->renderOneShot (numSamples);
    else
        osc->renderLoop (numSamples);

    modulation->process (numSamples);
}

} // namespace tl
