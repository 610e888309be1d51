/*
 * Builds the 16 factory programs as a version-2 bank in memory from compact tables. Each program
 * gives a name, four settings and the points drawn on its waves. writeRecord writes these into a
 * zeroed record and gives every wave the list leaves out the two-point flat wave. buildFactoryBank
 * puts the version field first and lays the records end to end. getFactoryBank builds that array
 * once, on first call, and the two exported functions hand out its bytes and size.
 * DocumentConverter can bring the bank from version 2 to the current version.
 */
#include "engine/bank/FactoryBank.h"

#include "engine/bank/BankLayout.h"
#include "engine/bank/LittleEndian.h"

#include <array>
#include <cstring>
#include <span>

namespace tl
{

namespace
{
    /** One point of a factory wave, as the product's designers drew it. */
    struct FactoryPoint
    {
        // One-based: writePoint subtracts one before indexing, and writeRecord's drawn array is
        // indexed by this number as it stands.
        int wave;       // 1..10
        // One-based like wave; the flat wave uses slots 1 and 20.
        int slot;       // 1..20
        // Divided by 8192 when written, so the record holds 0..1; for example, 4096 is stored as
        // 0.5 and 8192 as 1.0.
        float x;        // position in 1/8192 of a cycle, 0..8192
        float y;        // level, 0..1
        // Written as given; a point of type 0 is still stored, only off, as are the Init program's
        // two points.
        float type;     // stored type value: 0 off, 0.25, 0.5, 0.75 or 1.0
    };

    /** The values of one factory program as the version-2 record stores them. */
    struct FactoryProgram
    {
        const char* name;
        // Written raw; DocumentConverter's step from version 2 divides it by 18, so the step 10
        // that most programs use becomes about 0.556.
        float loopLengthStep;   // value 0: the Loop Length step, 0..17
        // Written as given, here 1 or 2; the converter divides it by 3 and later overwrites it
        // with 1.0, so its factory value does not survive conversion.
        float obsolete;         // value 3: a setting that version 5 replaces with 1.0
        // Traced through the converter: it is halved on the way to version 3 (1 becomes 0.5).
        // choosesFixedRate then turns 0.5 into a Speed Type of 3/7 and 0 into 0.
        float fixedRate;        // value 4: 0 beat-based, 1 fixed rate
        // No conversion step from version 2 onward touches value 5, so these speeds reach the
        // current version unchanged.
        float speed;            // value 5
        // Only the drawn points. writeRecord fills waves missing from the span with the flat wave,
        // but unlisted slots of a listed wave stay zero.
        std::span<const FactoryPoint> points;
    };

    // The level of both points of the flat wave, the wave every unlisted wave starts as.
    constexpr float flatLevel = 0.7106816f;

    //==============================================================================
    // The points of every program; a wave without points here is the flat wave.
    constexpr FactoryPoint extractTheOne[] =
    {
        { 1,  1,       0.0f,     1.0f,  1.0f },
        { 1,  2,   831.612f,     1.0f,  0.5f },
        { 1,  3,   980.558f,     0.0f,  0.5f },
        { 1,  4,  8092.703f,     0.0f,  0.5f },
        { 1,  5,  8179.588f,  0.0588f,  0.5f }
    };

    constexpr FactoryPoint extractTheSnare[] =
    {
        { 1,  1,       0.0f,     0.0f,  1.0f },
        { 1,  2,  3897.406f,     0.0f,  0.5f },
        { 1,  3,    4084.0f,     1.0f,  0.5f },
        { 1,  4,  4058.764f,  0.0428f, 0.25f },
        { 1,  5,  4989.673f,     1.0f, 0.25f },
        { 1,  6,  5262.739f,     1.0f, 0.25f },
        { 1,  7,    5324.8f,  0.0909f, 0.25f },
        { 1,  8,  5411.685f,     0.0f,  0.5f }
    };

    // Only slots 1 and 20 of wave 1 are set, rising from level 0 at position 0 to level 1 at 8192;
    // waves 2 to 10 get the flat wave.
    constexpr FactoryPoint rampUp[] =
    {
        { 1,  1,       0.0f,     0.0f,  1.0f },
        { 1, 20,    8192.0f,     1.0f,  1.0f }
    };

    // Two waves are drawn, so writeRecord fills only waves 3 to 10 with the flat wave.
    constexpr FactoryPoint rhythm1[] =
    {
        { 1,  2,       1.0f,     1.0f,  0.5f },
        { 1,  3,   968.145f,     1.0f,  0.5f },
        { 1,  4,  1117.091f,   0.016f, 0.25f },
        { 1,  5,    4070.0f,  0.0107f,  0.5f },
        { 1,  6,  4071.176f,  0.8342f,  0.5f },
        { 1,  7,  5113.794f,  0.8182f,  0.5f },
        { 1,  8,    5114.0f,     0.0f,  0.5f },
        { 1,  9,  2060.412f,     0.0f, 0.25f },
        { 1, 10,  2134.885f,  0.7326f, 0.25f },
        { 1, 11,  2991.321f,  0.6096f, 0.25f },
        { 1, 12,   3040.97f,     0.0f, 0.25f },
        { 1, 13,  6119.176f,     0.0f, 0.25f },
        { 1, 14,    6120.0f,  0.6524f, 0.25f },
        { 1, 15,  6801.842f,  0.6738f, 0.25f },
        { 1, 16,  6876.315f,     0.0f, 0.25f },
        { 1, 17,  7223.854f,   0.615f, 0.25f },
        { 1, 18,  7161.794f,     0.0f, 0.25f },
        { 1, 19,  7869.285f,  0.5882f, 0.25f },
        { 1, 20,    8192.0f,     0.0f,  1.0f },
        { 2,  1,       0.0f,     0.0f,  1.0f },
        { 2,  4,  1117.091f,   0.016f, 0.25f },
        { 2,  5,  3996.703f,  0.0107f,  0.5f },
        { 2,  6,  4071.176f,  0.8342f,  0.5f },
        { 2,  7,  5113.794f,  0.8182f,  0.5f },
        { 2,  8,    5114.0f,     0.0f,  0.5f },
        { 2,  9,  2060.412f,     0.0f, 0.25f },
        { 2, 10,  2134.885f,  0.7326f, 0.25f },
        { 2, 11,  2991.321f,  0.6096f, 0.25f },
        { 2, 12,   3040.97f,     0.0f, 0.25f },
        { 2, 13,  6119.176f,     0.0f, 0.25f },
        { 2, 14,    6120.0f,  0.6524f, 0.25f },
        { 2, 15,  6801.842f,  0.6738f, 0.25f },
        { 2, 16,  6876.315f,     0.0f, 0.25f },
        { 2, 18,  7161.794f,     0.0f, 0.25f },
        { 2, 20,    8192.0f,     0.0f,  1.0f }
    };

    constexpr FactoryPoint ryhthm2[] =
    {
        { 1,  1,       0.0f,     1.0f,  1.0f },
        { 1,  2,   856.436f,     1.0f, 0.25f },
        { 1,  3,  1278.448f,     0.0f, 0.25f },
        { 1,  4,    4046.0f,  0.0107f,  0.5f },
        { 1,  5,  4766.254f,  0.8396f, 0.25f },
        { 1,  6,  4815.903f,     0.0f, 0.25f },
        { 1,  7,    6144.0f,  0.6257f,  0.5f },
        { 1,  8,  6652.897f,  0.6364f, 0.25f },
        { 1,  9,    4096.0f,  0.8449f,  0.5f },
        { 1, 10,  6702.545f,     0.0f, 0.25f },
        { 1, 11,  1104.679f,  0.8182f, 0.25f },
        { 1, 12,  6094.352f,     0.0f,  0.5f },
        { 1, 13,  8154.764f,     0.0f,  0.5f },
        { 2,  1,       0.0f,     1.0f,  1.0f },
        { 2, 10,  7211.442f,  0.1551f, 0.25f },
        { 2, 11,    74.473f,  0.0107f,  0.5f },
        { 2, 12,    5734.4f,  0.0481f,  0.5f },
        { 2, 20,    8192.0f,     1.0f,  1.0f }
    };

    constexpr FactoryPoint stopAndGo[] =
    {
        { 1,  1,       0.0f,     1.0f,  1.0f },
        { 1,  2,  5932.994f,     1.0f, 0.75f },
        { 1,  3,  6677.721f,     0.0f,  0.5f },
        { 1,  4,  7695.515f,     0.0f,  0.5f },
        { 1,  5,  7037.673f,     0.0f, 0.75f }
    };

    constexpr FactoryPoint spikes[] =
    {
        { 1,  1,       0.0f,     0.0f,  1.0f },
        { 1,  2,  6019.879f,     0.0f, 0.75f },
        { 1,  3,  6131.588f,     1.0f, 0.75f },
        { 1,  4,  6230.885f,     0.0f, 0.75f },
        { 1,  5,  1079.854f,     1.0f, 0.25f },
        { 1,  6,    3092.0f,     1.0f, 0.75f },
        { 1,  7,  1092.267f,     0.0f, 0.25f },
        { 1,  8,  1030.206f,     0.0f, 0.25f },
        { 1,  9,  1352.921f,     0.0f, 0.25f },
        { 1, 10,   757.139f,     0.0f, 0.25f },
        { 1, 15,  3152.679f,     0.0f, 0.75f },
        { 1, 16,  3016.146f,     0.0f, 0.75f },
        { 2,  1,       0.0f,     1.0f,  1.0f },
        { 2,  2,  6019.879f,     0.0f, 0.75f },
        { 2,  3,  6131.588f,     1.0f, 0.75f },
        { 2,  4,  6230.885f,     0.0f, 0.75f },
        { 2,  5,  2085.236f,     1.0f,  0.5f },
        { 2,  6,  4108.412f,     1.0f,  0.5f },
        { 2,  7,  2991.321f,     0.0f, 0.75f },
        { 2,  9,  3140.267f,     0.0f, 0.75f },
        { 2, 10,  5014.497f,     0.0f, 0.75f },
        { 2, 11,  4282.182f,     0.0f, 0.75f },
        { 2, 12,  4021.527f,     0.0f, 0.75f },
        { 2, 13,  8030.643f,     0.0f, 0.75f },
        { 2, 14,   198.594f,     0.0f, 0.75f },
        { 2, 15,  2147.297f,     0.0f, 0.75f },
        { 2, 16,  1936.291f,     0.0f, 0.75f },
        { 2, 17,  5039.321f,     1.0f, 0.75f },
        { 2, 18,  5287.563f,     0.0f, 0.75f },
        { 2, 20,    8192.0f,     1.0f,  1.0f }
    };

    constexpr FactoryPoint sidechainSoft1[] =
    {
        { 1,  1,       0.0f,     0.4f,  0.5f },
        { 1,  2,    8192.0f,     1.0f,  0.5f },
        { 1,  3,  2270.264f,  0.4171f, 0.25f },
        { 1,  4,  4429.396f,  0.9886f, 0.25f },
        { 1,  5,   3857.86f,  0.8857f, 0.25f }
    };

    constexpr FactoryPoint sidechainSoft2[] =
    {
        { 1,  1,       0.0f,  0.6686f,  0.5f },
        { 1,  2,    8192.0f,     1.0f,  0.5f },
        { 1,  3,  1397.085f,  0.7143f, 0.25f },
        { 1,  4,   4334.14f,  0.9771f, 0.25f },
        { 1,  5,  2317.891f,  0.2114f, 0.25f }
    };

    constexpr FactoryPoint sidechainFull1[] =
    {
        { 1,  1,       0.0f,     0.0f,  0.5f },
        { 1,  2,  8128.496f,     1.0f,  0.5f },
        { 1,  3,  2381.395f,     0.0f, 0.25f },
        { 1,  4,  3397.457f,  0.7543f, 0.25f },
        { 1,  5,  4032.496f,  0.9486f, 0.25f },
        { 1,  6,   4842.17f,     1.0f, 0.25f }
    };

    constexpr FactoryPoint sidechainFull2[] =
    {
        { 1,  1,       0.0f,     0.0f, 0.75f },
        { 1,  2,    8192.0f,     1.0f,  0.5f },
        { 1,  3,   714.419f,     0.0f, 0.25f },
        { 1,  4,  1127.194f,     1.0f,  0.5f }
    };

    constexpr FactoryPoint slowAndShy[] =
    {
        { 1,  1,  2016.248f,  0.9829f, 0.25f },
        { 1,  2,  6128.124f,  0.4914f, 0.25f },
        { 1,  3,  4111.876f,  0.7429f, 0.75f },
        { 1,  4,       0.0f,  0.7543f, 0.75f }
    };

    constexpr FactoryPoint tonalDestruction[] =
    {
        { 1,  1,   428.651f,   0.351f, 0.75f },
        { 1,  2,   857.302f,  0.0205f, 0.25f },
        { 1,  3,  4973.152f,   0.077f, 0.25f },
        { 1,  4,  7301.973f,  0.5314f,  0.5f },
        { 1,  7,  2968.841f,  0.9375f, 0.75f },
        { 1,  8,  1168.536f,  0.9632f, 0.75f },
        { 1,  9,  5268.161f,  0.6869f, 0.25f },
        { 1, 10,  2525.827f,  0.4914f, 0.75f },
        { 1, 11,    82.753f,  0.1208f,  0.5f },
        { 1, 12,  7414.078f,  0.2128f,  0.5f },
        { 1, 13,  7892.491f,  0.2225f,  0.5f },
        { 1, 14,    317.76f,  0.9297f,  0.5f },
        { 1, 15,  3084.094f,  0.7635f, 0.75f },
        { 1, 16,  5437.166f,  0.5484f, 0.25f },
        { 1, 17,  2711.833f,  0.5944f, 0.75f },
        { 1, 18,  5782.926f,  0.9589f,  0.5f },
        { 1, 19,  1333.581f,  0.8074f, 0.75f },
        { 1, 20,  7767.987f,  0.7358f,  0.5f }
    };

    // Wave 1 falls from level 1 at position 0 to level 0 at 8192; the other nine waves become
    // flat.
    constexpr FactoryPoint sawDestruction[] =
    {
        { 1,  1,       0.0f,     1.0f, 0.75f },
        { 1,  2,    8192.0f,     0.0f, 0.75f }
    };

    constexpr FactoryPoint shrill[] =
    {
        { 1,  1,       0.0f,     1.0f, 0.75f },
        { 1,  2,     819.2f,     1.0f, 0.75f },
        { 1,  3,  1905.116f,     0.0f,  0.5f },
        { 1,  4,  7747.473f,     0.0f,  0.5f }
    };

    // Unlike the filler writeRecord adds for waves 2 to 10, whose type is 1.0, these two points
    // keep type 0.
    constexpr FactoryPoint initProgram[] =
    {
        { 1,  1,       0.0f, flatLevel,  0.0f },   // the flat wave's points, both off
        { 1, 20,    8192.0f, flatLevel,  0.0f }
    };

    //==============================================================================
    // Name, Loop Length step, value 3, fixed rate, Speed, points; in program order.
    constexpr FactoryProgram factoryPrograms[] =
    {
        { "Extract the One",     10, 1, 0, 0.0f,        extractTheOne },
        { "Extract the Snare",    8, 1, 0, 0.0f,        extractTheSnare },
        { "Ramp Up",             14, 1, 0, 0.0f,        rampUp },
        { "Rhythm 1",             8, 1, 0, 0.0f,        rhythm1 },
        { "Ryhthm 2",             8, 1, 0, 0.0f,        ryhthm2 },
        { "Stop'n'Go",           10, 1, 0, 0.0f,        stopAndGo },
        { "Spikes",               3, 1, 0, 0.0f,        spikes },
        { "Sidechain Soft 1",     6, 1, 0, 0.0f,        sidechainSoft1 },
        { "Sidechain Soft 2",     6, 1, 0, 0.0f,        sidechainSoft2 },
        { "Sidechain Full 1",     6, 1, 0, 0.0f,        sidechainFull1 },
        { "Sidechain Full 2",     6, 1, 0, 0.0f,        sidechainFull2 },
        { "Slow and Shy",        10, 1, 1, 0.039000027f, slowAndShy },
        { "Tonal Destruction",   10, 2, 1, 0.75000054f, tonalDestruction },
        { "Saw Destruction",     10, 1, 1, 0.67499983f, sawDestruction },
        { "Shrill",               5, 2, 1, 0.9000001f,  shrill },
        { "Init",                10, 1, 0, 0.0f,        initProgram }
    };

    // One table entry per program, so the loop in buildFactoryBank over kNumPrograms never reads
    // past the table.
    static_assert (std::size (factoryPrograms) == kNumPrograms);

    // The bank's version field and every record's own field both carry this value, so
    // DocumentConverter also converts each record from version 2.
    constexpr int factoryVersion = 2;
    // Sizes come from the layout's version-2 formulas, not the current kRecordSize and kBankSize,
    // because this bank is written in the old layout.
    constexpr int factoryRecordSize = recordSizeForVersion (factoryVersion);
    constexpr int factoryBankSize = bankSizeForVersion (factoryVersion);

    // The index counts 4-byte little-endian floats after the record header; index 5, for example,
    // lands at kRecordHeaderBytes + 20.
    void writeValue (std::uint8_t* record, int index, float value)
    {
        le::writeFloat (value, record + kRecordHeaderBytes + 4 * index);
    }

    // Turns the one-based wave and slot into the zero-based pair that wavePointValueIndex takes.
    // It then writes the point's three values: position scaled into 0..1, level and type.
    void writePoint (std::uint8_t* record, const FactoryPoint& point)
    {
        const int w = point.wave - 1;
        const int p = point.slot - 1;

        writeValue (record, wavePointValueIndex (w, p, 0), point.x / 8192.0f);
        writeValue (record, wavePointValueIndex (w, p, 1), point.y);
        writeValue (record, wavePointValueIndex (w, p, 2), point.type);
    }

    // Expects a zero-filled record. The name is copied without its terminator, and values 1 and 2
    // and every unlisted point slot are never written, so all of them rely on the zeros already
    // there.
    void writeRecord (std::uint8_t* record, const FactoryProgram& program)
    {
        le::writeInt32 (factoryVersion, record);

        const auto nameLength = std::strlen (program.name);
        // Checked in debug builds only; keeping at least one byte spare leaves a zero after the
        // name within kProgramNameBytes.
        jassert (nameLength < (size_t) kProgramNameBytes);
        std::memcpy (record + 4, program.name, nameLength);

        writeValue (record, 0, program.loopLengthStep);
        writeValue (record, 3, program.obsolete);
        writeValue (record, 4, program.fixedRate);
        writeValue (record, 5, program.speed);

        // Sized one past kNumRecordWaves so wave numbers index it as they stand; element 0 stays
        // unused.
        bool drawn[kNumRecordWaves + 1] = {};   // by wave number 1..10

        // Points are written in table order, so a point repeating a wave and slot would replace
        // the earlier point's values.
        for (const auto& point : program.points)
        {
            writePoint (record, point);
            drawn[point.wave] = true;
        }

        // Each wave left undrawn gets two points: slot 1 at position 0 and slot 20 at position
        // 1.0, both at flatLevel with type 1.0. A program listing only wave 1, such as Ramp Up,
        // gets this for waves 2 to 10.
        for (int wave = 1; wave <= kNumRecordWaves; ++wave)
        {
            if (! drawn[wave])
            {
                writePoint (record, { wave, 1, 0.0f, flatLevel, 1.0f });
                writePoint (record, { wave, 20, 8192.0f, flatLevel, 1.0f });
            }
        }
    }

    // Zero-initialises the whole array, which writeRecord depends on, and puts the version in the
    // first four bytes. Record p goes at 4 + p × factoryRecordSize, so program 0 starts at byte 4.
    std::array<std::uint8_t, factoryBankSize> buildFactoryBank()
    {
        std::array<std::uint8_t, factoryBankSize> bank {};
        le::writeInt32 (factoryVersion, bank.data());

        for (int p = 0; p < kNumPrograms; ++p)
            writeRecord (bank.data() + 4 + p * factoryRecordSize, factoryPrograms[p]);

        return bank;
    }

    // A function-local static: the language runs buildFactoryBank once, even when threads race on
    // the first call, and the returned reference stays valid until the program exits.
    const std::array<std::uint8_t, factoryBankSize>& getFactoryBank()
    {
        // Built on first use, so that a document made during static initialisation finds it.
        static const auto bank = buildFactoryBank();
        return bank;
    }
}

// Both read the same static array, so the pointer stays valid and the size is always
// factoryBankSize.
const std::uint8_t* getFactoryBankData() noexcept   { return getFactoryBank().data(); }
std::size_t getFactoryBankSize() noexcept           { return getFactoryBank().size(); }

} // namespace tl
