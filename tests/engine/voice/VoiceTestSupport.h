// Helpers of the voice tests: a root node with its ports and transport, and wave tables filled
// with known content, so that an oscillator's output tells which table level and entry it read.
#pragma once

#include "engine/node/AudioMath.h"
#include "engine/node/AudioNode.h"
#include "engine/ports/AllPorts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tl::test
{

/** Where a value was read: the pyramid level and the interpolation entry within it (0 .. 32 x its
    samples - 1). */
struct TableRead
{
    int level;
    int index;
};

/** Fills every pyramid level of a wave so that each of its interpolation entries has a value of its
    own, which names its (level, index). */
void fillWithReadCodes (WavePorts& wave);

/** The (level, index) whose entry, in a wave filled with read codes, is this value; -1 and -1 when
    no entry is. */
TableRead decodeRead (float value);

/** The pyramid holds one value throughout (so does every entry read from it), and the wave's end
    sample is endSample. */
void fillConstant (WavePorts& wave, float value, float endSample);

/** The entry index that a phase (in cycles) selects in a level of tableLength entries. */
int expectedIndex (double phase, int tableLength);

/** The distance between two indexes of a circular table. */
int circularDistance (int a, int b, int tableLength);

/** A root node with the engine's ports and transport, and setters for the oscillator's parameters. */
struct EngineFixture : ::testing::Test
{
    AudioNode root { nullptr };
    AllPorts& ports = *root.getPorts();
    AudioMath& math = *root.getMath();

    void setSpeedType (int type)        { ports.speedType.setStep (type); }
    void setLoopLengthStep (int step)   { ports.loopLength.setStep (step); }
    void setSpeed (float value)         { ports.speed.setCell (value); }
};

} // namespace tl::test
