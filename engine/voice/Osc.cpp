#include "engine/voice/Osc.h"

#include "engine/node/AudioMath.h"
#include "engine/node/SteadyAdditions.h"
#include "engine/voice/LoopLength.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tl
{

namespace
{
    constexpr int maxBlock = ControlBlockPort::numFrames;
    static_assert (SegmentRun::capacity >= maxBlock);
    constexpr int highestLevelRead = 10;        // level 11 (4 samples) is never read
    constexpr float holdSeconds = 0.2f;         // length of the ramp from the last pass sample to the end value

    /** The position within the cycle of a transport position counted in cycles. A position that is
        not finite starts the cycle again. Wrapping here, in double, keeps the later conversion to
        an integer in range however long the transport has run. */
    double positionInCycle (double cycles) noexcept
    {
        return std::isfinite (cycles) ? cycles - std::floor (cycles) : 0.0;
    }
}

Osc::Osc (AudioNode* parentNode)
    : AudioNode (parentNode),
      wave (&ports->waves[0]),
      loopLengthPort (ports->loopLength),
      speedPort (ports->speed),
      speedTypePort (ports->speedType),
      outputPort (ports->oscOutput)
{
}

void Osc::setWave (WavePorts& newWave) noexcept
{
    wave.store (&newWave, std::memory_order_release);
}

void Osc::noteOn (int noteNumber, int /*velocity*/, double startPhase) noexcept
{
    note = juce::jlimit (0, 127, noteNumber);
    oneShotFinished = false;
    phase = std::isfinite (startPhase) ? startPhase : 0.0;
}

int Osc::getSpeedType() const noexcept
{
    return speedTypePort.getStep();
}

int Osc::getLoopLength() const noexcept
{
    return LoopLength::forStep (loopLengthPort.getStep());
}

//==============================================================================
float Osc::fixedRateOf (float speed) noexcept
{
    // Single precision throughout: 0.02 Hz at Speed 0, 5242.88 Hz at Speed 1.
    return 0.02f * std::pow (2.0f, 18.0f * speed);
}

float Osc::fixedRate() const noexcept
{
    return fixedRateOf (speedPort.getCell());
}

double Osc::computeRate() noexcept
{
    const auto type = getSpeedType();

    switch (type)
    {
        case SpeedType::BeatSynced:
        case SpeedType::BeatRetrig:
        case SpeedType::BeatOneShot:
        {
            // A cycle lasts len / 32 quarter notes, i.e. len x 1.875 / bpm seconds.
            const double len = getLoopLength();

            if (type == SpeedType::BeatSynced)
                phase = positionInCycle (math->ppqPosition * 32.0 / len);

            return math->bpm / (len * 1.875);
        }

        case SpeedType::FixedSynced:
        case SpeedType::FixedRetrig:
        case SpeedType::FixedOneShot:
        {
            const float rate = fixedRate();

            if (type == SpeedType::FixedSynced)
                phase = positionInCycle ((double) rate * math->timeInSeconds);

            return rate;
        }

        default:
            return math->noteFrequency[note];
    }
}

int Osc::tableLevelFor (double rateHz) noexcept
{
    // Compared in single precision, as the level boundaries were tuned; NaN falls to level 0.
    const auto rate = (float) rateHz;

    if (! (rate >= tableBaseFrequency))
        return 0;

    const float octaves = std::log (rate / tableBaseFrequency) * invLn2;
    return octaves < (float) highestLevelRead ? (int) octaves : highestLevelRead;
}

float Osc::endValueOf (const WavePorts& w) noexcept
{
    // The fourth sample from the end, snapped so that a pass drawn to end at a rail holds exactly there.
    const float v = w.endSample.getCell();

    if (std::abs (v) < 0.025f)
        return 0.0f;

    if (v > 0.975f)
        return 1.0f;

    if (v < -0.975f)
        return -1.0f;

    return v;
}

void Osc::updateOneShotState() noexcept
{
    if (oneShotFinished && ! SpeedType::isOneShot (getSpeedType()))
        oneShotFinished = false;
}

//==============================================================================
Osc::RunningRender Osc::startRunningRender() noexcept
{
    outputPort.varying = true;
    oneShotMode = SpeedType::isOneShot (getSpeedType());

    const double rate = computeRate();
    const int level = tableLevelFor (rate);
    const auto* current = wave.load (std::memory_order_acquire);

    RunningRender r;
    r.wave = current;
    r.level = current->levels.data + math->levelOffset[level];
    r.levelLength = math->levelLength[level];
    r.increment = rate / math->sampleRate.load (std::memory_order_relaxed);

    // A rate that is not finite stops the wave rather than filling the phase with NaN.
    if (! std::isfinite (r.increment))
        r.increment = 0.0;

    // Into [0, 1), apart from a tiny negative number within 1.5e-8 below an integer.
    phase -= std::nearbyint (phase - 0.499999985);

    if (! std::isfinite (phase))
        phase = 0.0;

    return r;
}

int Osc::setEntryIndexes (const RunningRender& r, double& cycles, int n, bool endsPass) noexcept
{
    // The phase moves by the increment one sample at a time. While it stays within one binade
    // every sample adds the same exact step, so the phases of those samples are known at once
    // rather than each waiting for the one before it.
    const double limit = endsPass ? oneShotEndPhase : std::numeric_limits<double>::infinity();
    entries.setLevel (r.level, r.levelLength);
    int filled = 0;

    while (filled < n)
    {
        const auto steady = steadyAdditions (cycles, r.increment, limit, n - 1 - filled);
        setSegmentPhases (entries, filled, steady.count + 1, cycles, steady.step);

        cycles += steady.count * steady.step;
        filled += steady.count + 1;
        cycles += r.increment;

        if (endsPass && cycles >= oneShotEndPhase)
            break;
    }

    return filled;
}

void Osc::renderLoop (int n) noexcept
{
    const auto r = startRunningRender();
    n = juce::jlimit (0, maxBlock, n);
    double cycles = phase;
    setEntryIndexes (r, cycles, n, false);
    phase = cycles;
    computeSegmentEntries (entries, n, outputPort.data);
}

void Osc::renderOneShot (int n) noexcept
{
    const auto r = startRunningRender();
    n = juce::jlimit (0, maxBlock, n);
    double cycles = phase;
    const int passed = setEntryIndexes (r, cycles, n, true);
    const bool passEnded = passed > 0 && cycles >= oneShotEndPhase;
    phase = cycles;

    auto* out = outputPort.data;
    computeSegmentEntries (entries, passed, out);

    if (passEnded)
    {
        // The pass ends: ramp from the sample just written to the end value, starting right here.
        holdRemaining = holdLength();
        holdValue = out[passed - 1];
        holdStep = (endValueOf (*r.wave) - holdValue) / (float) holdRemaining;
        writeHold (out + passed, n - passed, *r.wave);
        oneShotFinished = true;
    }
}

void Osc::renderHold (int n) noexcept
{
    outputPort.varying = true;
    writeHold (outputPort.data, juce::jlimit (0, maxBlock, n), *wave.load (std::memory_order_acquire));
}

int Osc::holdLength() const noexcept
{
    // At least one sample, so that the ramp's step is defined at any sample rate; capped before
    // the conversion so that an absurd rate cannot overflow it.
    const float samples = math->sampleRateFloat.load (std::memory_order_relaxed) * holdSeconds;
    return samples >= 1.0f ? (int) std::min (samples, 1.0e9f) : 1;
}

void Osc::writeHold (float* out, int count, const WavePorts& holdWave) noexcept
{
    const int ramp = std::min (holdRemaining, count);

    for (int i = 0; i < ramp; ++i)
    {
        holdValue += holdStep;
        out[i] = holdValue;
    }

    holdRemaining -= ramp;

    if (ramp < count)
        std::fill (out + ramp, out + count, endValueOf (holdWave));
}

} // namespace tl
