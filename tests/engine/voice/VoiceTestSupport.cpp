#include "VoiceTestSupport.h"

#include "engine/voice/SegmentEntries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tl::test
{

namespace
{
    /*  The read codes. Level L samples a rising ramp within its own band of magnitudes,
        [2^(13 + 2L), 2^(14 + 2L)), so that every entry of a level lies near its band, far from the
        other levels'. Along the ramp the entries rise, so they are distinct; only the entries next
        to the level's wrap, where the ramp falls back, could equal another entry. A plain ramp
        falls back symmetrically onto values of its own, so sample 0 is lifted by a fraction of a
        step, chosen so that no entry equals another.
    */
    struct ReadCodes
    {
        struct Entry
        {
            float value;
            int level;
            int index;
        };

        std::vector<float> levels[kNumTableLevels];
        std::vector<Entry> entries;     // every level's entries, by value
    };

    std::vector<float> codedRamp (int level, int length, int lift)
    {
        const double band = std::ldexp (1.0, 13 + 2 * level);
        const double step = band / length;
        std::vector<float> samples ((size_t) length);

        for (int k = 0; k < length; ++k)
            samples[(size_t) k] = (float) (band + step * k);

        samples[0] = (float) (band + step * (0.3 + lift / 1031.0));
        return samples;
    }

    const ReadCodes& readCodes()
    {
        static const ReadCodes codes = []
        {
            const AudioMath math;
            ReadCodes result;

            for (int level = 0; level < kNumTableLevels; ++level)
            {
                const int length = math.levelLength[level];
                const int count = kSegmentSteps * length;

                for (int lift = 0;; ++lift)
                {
                    if (lift == 500)
                        std::abort();   // no lift gives distinct entries

                    auto samples = codedRamp (level, length, lift);
                    std::vector<ReadCodes::Entry> levelEntries;

                    for (int i = 0; i < count; ++i)
                        levelEntries.push_back ({ segmentEntry (samples.data(), length, i), level, i });

                    std::sort (levelEntries.begin(), levelEntries.end(), [] (auto& a, auto& b) { return a.value < b.value; });
                    const auto same = std::adjacent_find (levelEntries.begin(), levelEntries.end(),
                                                          [] (auto& a, auto& b) { return a.value == b.value; });

                    if (same != levelEntries.end())
                        continue;

                    result.levels[level] = std::move (samples);
                    result.entries.insert (result.entries.end(), levelEntries.begin(), levelEntries.end());
                    break;
                }
            }

            std::sort (result.entries.begin(), result.entries.end(), [] (auto& a, auto& b) { return a.value < b.value; });
            return result;
        }();

        return codes;
    }
}

void fillWithReadCodes (WavePorts& wave)
{
    const AudioMath math;

    for (int level = 0; level < kNumTableLevels; ++level)
        std::copy (readCodes().levels[level].begin(), readCodes().levels[level].end(),
                   wave.levels.data + math.levelOffset[level]);
}

TableRead decodeRead (float value)
{
    const auto& entries = readCodes().entries;
    const auto found = std::lower_bound (entries.begin(), entries.end(), value,
                                         [] (const ReadCodes::Entry& e, float v) { return e.value < v; });

    if (found == entries.end() || found->value != value)
        return { -1, -1 };

    return { found->level, found->index };
}

void fillConstant (WavePorts& wave, float value, float endSample)
{
    std::fill (std::begin (wave.levels.data), std::end (wave.levels.data), value);
    wave.endSample.setCell (endSample);
}

int expectedIndex (double phase, int tableLength)
{
    return (int) std::nearbyint (phase * tableLength) & (tableLength - 1);
}

int circularDistance (int a, int b, int tableLength)
{
    const int d = std::abs (a - b) % tableLength;
    return std::min (d, tableLength - d);
}

} // namespace tl::test
