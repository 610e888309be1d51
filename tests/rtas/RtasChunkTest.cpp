// Pulsemold_RTAS32's settings chunk through its exports: what it carries, the round trip into a
// second instance, and chunks that must change nothing.
#include "engine/bank/LittleEndian.h"
#include "tests/rtas/RtasHost.h"
#include "tests/rtas/ScopedCommonFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tl::test
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

// The chunk type that both getChunk and setChunk are given here, and that the plug-in's
// description reports as its settings chunk type.
constexpr std::uint32_t juceChunk = TL_RTAS_CODE ('j', 'u', 'c', 'e');
// The control of parameter 16 (Mix): a control number is the parameter index plus 2.
constexpr int mixControl = 16 + 2;
// Control 0, the bypass at control 1, and 1224 parameters at controls 2 to 1225.
constexpr int numControls = 1226;
// Before the bank comes a 56-byte header: the total size, a zero int, four 4-byte codes and a
// 32-byte name.
constexpr int bankStart = 56;
// A bank is a version int followed by 16 records, so a chunk is 56 + 4 + 16 * 4924 = 78844 bytes.
// Inside a record, the name starts at +4 and the float values start at +28.
constexpr int recordSize = 4924;

/** Offset in a chunk of program p's record (0..15). */
constexpr int recordAt (int p)    { return bankStart + 4 + p * recordSize; }

// Reads controls 1 to 1225, which are the bypass and every parameter. Control 0 maps to no
// parameter, so it is left out. Two instances compare equal only when all of these values match.
std::vector<float> readControls (const RtasInstance& plugIn)
{
    std::vector<float> values;
    for (int c = 1; c < numControls; ++c)
        values.push_back (plugIn.getValue (c));
    return values;
}

class RtasChunkTest : public ::testing::Test
{
protected:
    // The chunk is taken after the edits, so it carries values that differ from those of a new
    // instance.
    void SetUp() override
    {
        ASSERT_TRUE (library.isLoaded()) << library.getError();

        // The source instance differs from a new one in parameters of the current program.
        source = std::make_unique<RtasInstance> (library);
        source->setValue (mixControl, 0.3f);
        // Step 3 of Loop Length's 18 steps.
        source->setValue (0 + 2, 3.0f / 18.0f);     // Loop Length
        source->setValue (24 + 2, 0.125f);          // Wave1.1 X
        chunk = source->getChunk();
        // 78844 is 56 header bytes plus a bank of 16 records.
        ASSERT_EQ (chunk.size(), 78844u);
    }

    ScopedCommonFiles commonFiles;
    RtasLibrary library { TL_RTAS_PLUGIN_FILE };
    std::unique_ptr<RtasInstance> source;
    Bytes chunk;
};

//==============================================================================
TEST_F (RtasChunkTest, HeaderThenTheBank)
{
    EXPECT_EQ (le::readInt32 (chunk.data()), 78844);
    // The second int of the header is zero.
    EXPECT_EQ (le::readInt32 (chunk.data() + 4), 0);
    // The manufacturer, product, type and settings chunk codes, in the same order as the
    // description gives them.
    EXPECT_EQ (std::string (chunk.begin() + 8, chunk.begin() + 24), "TolvTLP1jcaajuce");
    // The current program's name, padded with NULs to 32 bytes: 15 characters plus 17 zero bytes.
    EXPECT_EQ (std::string (chunk.begin() + 24, chunk.begin() + 56), "Extract the One" + std::string (17, '\0'));

    EXPECT_EQ (le::readInt32 (chunk.data() + bankStart), 6) << "a version-6 bank follows";
    // Record 0 holds Mix (parameter 16) at +28 + 16 * 4 and has the 0.3 set in SetUp, so the bank
    // reflects edits not yet saved elsewhere.
    EXPECT_EQ (le::readFloat (chunk.data() + recordAt (0) + 28 + 16 * 4), 0.3f) << "with the current edits";
}

TEST_F (RtasChunkTest, TheSizeComesFirstAndTooLittleRoomGetsNothing)
{
    const auto& routines = library.getRoutines();
    // A null buffer with no room is the size query: it returns the full length.
    EXPECT_EQ (routines.getChunk (source->get(), juceChunk, nullptr, 0), 78844);

    // A buffer one byte short is filled with a marker, so any partial write would show.
    Bytes small (78843, 0xab);
    // It still reports the size needed, not a count of bytes written.
    EXPECT_EQ (routines.getChunk (source->get(), juceChunk, small.data(), (int) small.size()), 78844);
    EXPECT_EQ (small, Bytes (78843, 0xab));

    // A chunk type other than the settings type is refused even for the size query.
    EXPECT_EQ (routines.getChunk (source->get(), TL_RTAS_CODE ('j', 'u', 'c', 'f'), nullptr, 0), TL_RTAS_ERROR_REFUSED);
}

TEST_F (RtasChunkTest, ASecondInstanceTakesEveryProgramAndParameter)
{
    // Another program than the current one differs too: its name and one value.
    auto edited = chunk;
    // The whole 24-byte name field is zeroed first, so no tail of the old name survives after the
    // shorter one.
    std::memset (edited.data() + recordAt (7) + 4, 0, 24);
    std::memcpy (edited.data() + recordAt (7) + 4, "Renamed", 7);
    // Parameter 16 of program 7, which is not the current program and so is reachable only through
    // the bank.
    le::writeFloat (0.625f, edited.data() + recordAt (7) + 28 + 16 * 4);

    RtasInstance target (library);
    // The two instances must differ beforehand; otherwise equal values afterwards would prove
    // nothing.
    ASSERT_NE (readControls (target), readControls (*source));
    EXPECT_EQ (target.setChunk (edited, juceChunk), TL_RTAS_OK);

    EXPECT_EQ (readControls (target), readControls (*source));
    // Byte equality checks that every record, including the renamed program 7, was taken over.
    EXPECT_EQ (target.getChunk(), edited) << "all 16 programs with their names";
}

TEST_F (RtasChunkTest, BytesBeyondTheTotalAreLeftOut)
{
    auto longer = chunk;
    // The header's total still says 78844, so the 100 trailing bytes must be ignored.
    longer.resize (chunk.size() + 100, 0xee);

    RtasInstance target (library);
    EXPECT_EQ (target.setChunk (longer, juceChunk), TL_RTAS_OK);
    // The trailing bytes do not appear in what the instance gives back.
    EXPECT_EQ (target.getChunk(), chunk);
}

TEST_F (RtasChunkTest, AHeaderOnlyChunkChangesNothing)
{
    Bytes headerOnly (chunk.begin(), chunk.begin() + 56);
    // The total now covers only the header, so no bank follows it.
    le::writeInt32 (56, headerOnly.data());

    const auto before = source->getChunk();
    EXPECT_EQ (source->setChunk (headerOnly, juceChunk), TL_RTAS_OK);
    EXPECT_EQ (source->getChunk(), before);
}

TEST_F (RtasChunkTest, DamagedOrForeignChunksChangeNothing)
{
    // damage edits a copy of the good chunk; type is the chunk type passed to setChunk; expected
    // is the result the routine must return.
    struct Case { const char* what; std::function<void (Bytes&)> damage; std::uint32_t type; int expected; };
    const Case cases[] = {
        { "cut short",              [] (Bytes& c) { c.resize (c.size() - 1); },              juceChunk, TL_RTAS_ERROR_REFUSED },
        { "a total beyond the data", [] (Bytes& c) { le::writeInt32 (78844 + 1000, c.data()); }, juceChunk, TL_RTAS_ERROR_REFUSED },
        { "a total below a header", [] (Bytes& c) { le::writeInt32 (40, c.data()); },         juceChunk, TL_RTAS_ERROR_REFUSED },
        { "a negative total",       [] (Bytes& c) { le::writeInt32 (-78844, c.data()); },     juceChunk, TL_RTAS_ERROR_REFUSED },
        { "half a header",          [] (Bytes& c) { c.resize (30); },                        juceChunk, TL_RTAS_ERROR_REFUSED },
        { "another chunk type",     [] (Bytes&) {},                                          TL_RTAS_CODE ('e', 'l', 's', 'e'), TL_RTAS_ERROR_REFUSED },
        { "another type inside",    [] (Bytes& c) { std::memcpy (c.data() + 20, "else", 4); }, juceChunk, TL_RTAS_ERROR_REFUSED },
        // A whole chunk around a damaged bank: the processor's own restore refuses it.
        { "a bank cut short",       [] (Bytes& c) { c.resize (56 + 1000); le::writeInt32 (56 + 1000, c.data()); }, juceChunk, TL_RTAS_OK },
        { "a newer bank version",   [] (Bytes& c) { le::writeInt32 (7, c.data() + bankStart); }, juceChunk, TL_RTAS_OK },
    };

    // Each case uses a new instance, so an earlier case cannot change what the next one sees.
    for (const auto& c : cases)
    {
        RtasInstance target (library);
        const auto before = target.getChunk();
        auto damaged = chunk;
        c.damage (damaged);

        EXPECT_EQ (target.setChunk (damaged, c.type), c.expected) << c.what;
        // Even the cases that return TL_RTAS_OK must leave the state unchanged.
        EXPECT_EQ (target.getChunk(), before) << c.what;
    }

    RtasInstance target (library);
    // A null data pointer with a nonzero size is refused.
    EXPECT_EQ (library.getRoutines().setChunk (target.get(), juceChunk, nullptr, 78844), TL_RTAS_ERROR_REFUSED) << "no data";
}

} // namespace
} // namespace tl::test
