// Helpers of the voice tests: a root node with its ports and transport, and wave tables filled
// with known content, so that an oscillator's output tells which table level and index it read.
#pragma once

#include "engine/node/AudioMath.h"
#include "engine/node/AudioNode.h"
#include "engine/ports/AllPorts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tl::test
{

/** A table value that names where it was read: level x 2^20 + index within the level's segment table. */
struct TableRead
{
    int level;
    int index;
};

/** Fills every level's segment table of a wave with its own (level, index) code. */
void fillWithReadCodes (WavePorts& wave);

TableRead decodeRead (float value);

/** The segment tables hold one value throughout, and the rendered cycle has endSample at 32764. */
void fillConstant (WavePorts& wave, float value, float endSample);

/** The index that a phase (in cycles) selects in a segment table of the given length. */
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
