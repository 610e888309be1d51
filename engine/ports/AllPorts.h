// The one block of ports of a plug-in instance: audio blocks, the ten waves with their tables,
// and the oscillator, oscilloscope and Mix ports. About 1.2 MB, allocated once per instance.
#pragma once

#include "engine/ports/Port.h"

namespace tl
{

constexpr int kNumWaves = 10;
constexpr int kNumWavePoints = 40;
constexpr int kRenderedLength = 32768;      // samples of one rendered cycle
constexpr int kFirstLevelLength = 8192;     // samples of the pyramid's first level, a quarter of the cycle
constexpr int kLevelsLength = 16380;        // the 12-level table pyramid, 8192 down to 4 samples

struct WavePointPorts
{
    Port<1, 1, 8192> x;     // position within the cycle
    ContinuousPort y;       // level
    Port<1, 1, 4> type;     // 0 = off, 1..3 = multiplicity
};

/*  What a wave keeps between renders. Its cycle is evaluated into the port block's shared
    `rendered` port; the evaluation keeps from it the next first level and the end sample, so that
    the ten waves can be evaluated in one block and their tables built in the next.
*/
struct WavePorts
{
    WavePointPorts points[kNumWavePoints];
    Port<1, kLevelsLength, 0> levels;                   // the pyramid the oscillator reads
    Port<1, kFirstLevelLength, 0> nextFirstLevel;       // level 0 of the last evaluation, until its tables are built
    ContinuousPort endSample;                           // sample 32764 of the last evaluated cycle, -1..1
};

class AllPorts
{
public:
    AllPorts() = default;
    virtual ~AllPorts() = default;

    StereoBlockPort audioIn;            // the host's input, copied in before each voice render
    StereoBlockPort audioOut;           // the processed block, copied back to the host
    WavePorts waves[kNumWaves];
    Port<1, kRenderedLength, 0> rendered;   // the cycle of the wave being evaluated, shared by the ten
    Port<1, 1, 5> oscInterpolation;     // the oscillator's table-read variant
    Port<1, 1, 18> loopLength;          // "Loop Length"
    ContinuousPort speed;               // "Speed"
    Port<1, 1, 7> speedType;            // "Speed Type"
    ControlBlockPort oscOutput;         // the oscillator's value per sample
    ContinuousPort scopeZoom;           // "Oscilloscope Zoom"
    PortUnit mix;                       // "Mix" and its smoothed per-sample buffer

    JUCE_DECLARE_NON_COPYABLE (AllPorts)
};

} // namespace tl
