// Helpers of the wave tests: a lone wave, a processor with the product's wave parameters, a counter
// of re-render notices, and plain step-by-step recomputations of the waveform and the tables.
#pragma once

#include "engine/processing/AudioProcessorBase.h"
#include "engine/voice/SegmentEntries.h"
#include "engine/waves/WaveProcessor.h"

#include <vector>

namespace tl::test
{

/** The interpolation entries of all pyramid levels, counted as one run: 32 for every level sample. */
constexpr int kSegmentsLength = kLevelsLength * kSegmentSteps;

/** One point as the tests write it: position 0..8191, level 0..1, type 0..3. */
struct PointSpec
{
    int position;
    float level;
    int type;
};

/** A single wave on a root node, its points written straight into its ports. */
class WaveRig
{
public:
    WaveRig();

    /** Writes a point slot the way the registry stores it (steps and continuous level). */
    void setPoint (int slot, const PointSpec& point);

    /** Turns every slot off. */
    void clearPoints();

    /** Slot 0 upwards from the list, the remaining slots off. */
    void setPoints (const std::vector<PointSpec>& points);

    /** Both halves of a render: afterwards every table and the public table show the points. */
    void render();

    const float* rendered() const noexcept  { return wave->getRenderedCycle(); }
    const float* levels() const noexcept    { return wave->getWavePorts().levels.data; }

    /** The interpolation entries of every level as the oscillator computes them when it reads,
        level L's from AudioMath::levelSegmentOffset[L]; as of the last render. */
    const float* segments() const noexcept  { return segmentEntries.data(); }

    std::vector<float> publicTable() const;

    AudioNode root { nullptr };
    std::unique_ptr<Wave> wave;

private:
    std::vector<float> segmentEntries;
};

/** A processor with a wave processor, 24 placeholder parameters and the 1200 point parameters,
    so that the indexes are the product's. */
class WaveTestProcessor : public AudioProcessorBase
{
public:
    WaveTestProcessor();

    juce::AudioProcessorEditor* createEditor() override   { return nullptr; }
    bool hasEditor() const override                        { return false; }

    /** One host block (64 stereo frames, no MIDI). */
    void runBlock();

    /** Sets a point's three parameters through the registry, as the host or the editor would. */
    void setPoint (int wave, int point, const PointSpec& spec);

    WaveProcessor* waves = nullptr;     // owned through waveProcessor

protected:
    void processChunk (juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) override {}

private:
    juce::AudioBuffer<float> buffer { 2, 64 };
    juce::MidiBuffer midi;
};

/** Counts EventId::WaveRendered on a dispatcher. */
class RenderedCounter : public EventResponder
{
public:
    explicit RenderedCounter (EventDispatcher* dispatcher);
    void handleEvent (const Event&) override    { ++count; }

    int count = 0;
};

/** The written value of a point's position and type, as the editor sends them. */
float positionValue (int position);
float typeValue (int type);

/** The parameter index of a wave point component, from the layout formula. */
int expectedIndex (int wave, int point, int component);

/** The waveform of the control points the wave gathered, evaluated one step at a time exactly as
    defined (straight runs, skipped segments, the step accumulated in float). Returns the number of
    samples written, which should be all 32768. */
int referenceWaveform (const Wave& wave, float* out);

/** Pyramid level 0 from a rendered cycle, written out from its definition. */
std::vector<float> referenceFirstLevel (const float* rendered);

/** A pyramid level from the one above it. */
std::vector<float> referenceHalvedLevel (const float* above, int length);

/** The segment entries of one level, one at a time in plain scalar double arithmetic. */
std::vector<float> referenceSegments (const float* level, int length);

} // namespace tl::test
