// Pulsemold_RTAS32 through its four exports only, as a host loads it: what it exports, how it opens
// and closes, how it describes itself, its controls and the master bypass.
#include "engine/constants/ProductConstants.h"
#include "engine/constants/ProductIdentity.h"
#include "tests/rtas/ElfExports.h"
#include "tests/rtas/RtasHost.h"
#include "tests/rtas/ScopedCommonFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>

namespace tl::test
{
namespace
{

// The bypass is control 1.
constexpr int bypass = 1;
// Controls are parameter indexes shifted by 2, because controls 0 and 1 are not parameters.
constexpr int control (int parameter)  { return parameter + 2; }

class RtasLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test needs the routine table, so a failed load stops here with the reason.
        ASSERT_TRUE (library.isLoaded()) << library.getError();
    }

    // Members are built in declaration order, so commonFiles exists before the library opens and
    // is destroyed after the library closes.
    ScopedCommonFiles commonFiles;
    RtasLibrary library { TL_RTAS_PLUGIN_FILE };
};

//==============================================================================
TEST (RtasExportsTest, EachDeliverableExportsItsEntriesAndNothingElse)
{
    // Only the four host entries are exported from the RTAS library, and only the two VST entry
    // points from the VST library.
    EXPECT_EQ (readExportedSymbols (TL_RTAS_PLUGIN_FILE),
               (std::vector<std::string> { "NewPlugIn", "WinPlugInClose", "WinPlugInOpen", "_PI_GetRoutineDescriptor" }));
    EXPECT_EQ (readExportedSymbols (TL_VST_PLUGIN_FILE), (std::vector<std::string> { "VSTPluginMain", "main" }));
}

TEST (RtasExportsTest, TheIdentityIsTheProducts)
{
    EXPECT_EQ (juce::String (identity::plugInName), productName);
}

TEST_F (RtasLibraryTest, RoutinesOnlyForTheInterfaceVersionTheyWereMadeFor)
{
    const auto* routines = library.getRoutineDescriptor (TL_RTAS_INTERFACE_VERSION);
    ASSERT_NE (routines, nullptr);
    // The table reports the version it was made for and its own size, so a host can check the
    // layout.
    EXPECT_EQ (routines->interfaceVersion, 1u);
    EXPECT_EQ (routines->size, sizeof (TlRtasRoutines));

    // Versions 0 and 2 get no table.
    EXPECT_EQ (library.getRoutineDescriptor (0), nullptr);
    EXPECT_EQ (library.getRoutineDescriptor (2), nullptr);
}

TEST_F (RtasLibraryTest, InstancesOnlyWhileOpenAndTheyOutliveTheLastClose)
{
    // The fixture's constructor already opened once. Opens nest, so this makes two, and the close
    // below brings it back to one.
    library.open();                         // opens nest: two now
    library.close();
    RtasInstance first (library);
    EXPECT_NE (first.get(), nullptr) << "still open once";

    // The count reaches zero while first is still alive.
    library.close();                        // the last close, with an instance alive
    EXPECT_EQ (library.newPlugIn(), nullptr) << "closed: no new instances";

    // An instance made before the last close still prepares and processes.
    EXPECT_EQ (first.prepare(), TL_RTAS_OK) << "the live instance keeps working";
    int result = 0;
    first.process (makeConstant (64, 0.5f), {}, nullptr, &result);
    EXPECT_EQ (result, TL_RTAS_OK);

    // Reopens so that the close in the fixture's destructor has an open to match.
    library.open();                         // as the fixture's library expects at its end
    RtasInstance second (library);
    EXPECT_NE (second.get(), nullptr);
}

TEST_F (RtasLibraryTest, DescribesThePlugIn)
{
    RtasInstance plugIn (library);
    const auto d = plugIn.describe();

    EXPECT_STREQ (d.manufacturerName, "Tolvane");
    EXPECT_STREQ (d.plugInName, "Pulsemold3");
    EXPECT_EQ (d.manufacturerCode, TL_RTAS_CODE ('T', 'o', 'l', 'v'));
    EXPECT_EQ (d.productCode, TL_RTAS_CODE ('T', 'L', 'P', '1'));
    EXPECT_EQ (d.typeCode, TL_RTAS_CODE ('j', 'c', 'a', 'a'));
    EXPECT_EQ (d.numInputs, 2);
    EXPECT_EQ (d.numOutputs, 2);
    EXPECT_EQ (d.acceptsMidi, 1);
    // 1226 = 1 + 1 + 1224.
    EXPECT_EQ (d.numControls, 1226) << "control 0, the bypass and 1224 parameters";
    EXPECT_EQ (d.bypassControl, 1);
    EXPECT_EQ (d.bypassCode, TL_RTAS_CODE ('b', 'y', 'p', 'a'));
    EXPECT_EQ (d.firstParameterControl, 2);
    EXPECT_EQ (d.latencySamples, 0);
    EXPECT_EQ (d.settingsChunkType, TL_RTAS_CODE ('j', 'u', 'c', 'e'));
    EXPECT_STREQ (d.settingsChunkName, "Juce Audio Plugin Data");

    TlRtasDescription unused;
    // A null description pointer is refused.
    EXPECT_EQ (library.getRoutines().describe (plugIn.get(), nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
    // A null instance is refused.
    EXPECT_EQ (library.getRoutines().describe (nullptr, &unused), TL_RTAS_ERROR_BAD_ARGUMENT);
}

//==============================================================================
TEST_F (RtasLibraryTest, ControlOneIsTheBypassAndControlIPlusTwoIsParameterI)
{
    RtasInstance plugIn (library);

    struct Case { int control; const char* name; float value; const char* text; };
    // Each case gives a control's name, its default value and the value's text. For example, Loop
    // Length's default of 10/18 = 0.555… shows as "0.56".
    const Case cases[] = {
        { bypass,         "Master Bypass", 0.0f,         "Off" },
        { control (0),    "Loop Length",   10.0f / 18.0f, "0.56" },
        { control (3),    "X (Reserved)",  1.0f,         "1.00" },
        { control (4),    "Speed Type",    0.0f,         "0.00" },
        { control (16),   "Mix",           1.0f,         "1.00" },
        { control (624),  "Wave1.21 X",    0.0f,         "0.00" },
        { control (1223), "Wave10.40 Type", 0.0f,        "0.00" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (plugIn.getControlName (c.control), c.name) << "control " << c.control;
        EXPECT_EQ (plugIn.getValue (c.control), c.value) << c.name;
        EXPECT_EQ (plugIn.getValueText (c.control), c.text) << c.name;
    }

    // These include the extremes of int, where a subtraction of 2 could overflow. Each must map to
    // no parameter.
    for (int unknown : { 0, -1, 1226, 100000, INT_MIN, INT_MIN + 1, INT_MAX })
    {
        // Both text routines return -1, which readText turns into "<error -1>".
        EXPECT_EQ (plugIn.getControlName (unknown), "<error -1>") << unknown;
        EXPECT_EQ (plugIn.getValueText (unknown), "<error -1>") << unknown;
        EXPECT_EQ (plugIn.getValue (unknown), 0.0f) << unknown;
        // Setting an unknown control is refused rather than ignored.
        EXPECT_EQ (plugIn.setValue (unknown, 1.0f), TL_RTAS_ERROR_BAD_ARGUMENT) << unknown;
    }
}

TEST_F (RtasLibraryTest, SettingAControlSetsItsParameter)
{
    RtasInstance plugIn (library);

    // The value is out of range; the processor keeps 0 for it rather than -7.
    plugIn.setValue (control (16), -7.0f);  // the processor's own range check
    EXPECT_EQ (plugIn.getValue (control (16)), 0.0f);

    EXPECT_EQ (plugIn.setValue (control (16), 0.25f), TL_RTAS_OK);
    EXPECT_EQ (plugIn.getValue (control (16)), 0.25f);
    EXPECT_EQ (plugIn.getValueText (control (16)), "0.25");

    // 0.52 * 18 = 9.36, which becomes step 9, and 9 / 18 = 0.5.
    plugIn.setValue (control (0), 0.52f);   // Loop Length has 18 steps: the processor keeps step 9
    EXPECT_EQ (plugIn.getValue (control (0)), 0.5f);

    // The processor's saved state holds the values: record 1's values start at 56 + 4 + 28.
    const auto chunk = plugIn.getChunk();
    float savedMix;
    // 88 = 56 + 4 + 28 is where record 0's values start; Mix (parameter 16) is 16 floats further
    // on.
    std::memcpy (&savedMix, chunk.data() + 88 + 16 * 4, 4);
    EXPECT_EQ (savedMix, 0.25f);
    float savedLoopLength;
    // Loop Length is parameter 0, the first value of the record.
    std::memcpy (&savedLoopLength, chunk.data() + 88, 4);
    EXPECT_EQ (savedLoopLength, 0.5f);
}

TEST_F (RtasLibraryTest, TextsAreCutToTheRoomGiven)
{
    RtasInstance plugIn (library);
    const auto& routines = library.getRoutines();

    // Eight bytes of 'x' show exactly which bytes the routine writes.
    char text[8];
    std::memset (text, 'x', sizeof (text));
    // Room for 4 means 3 characters plus a NUL; the result is the count of characters written.
    EXPECT_EQ (routines.getControlName (plugIn.get(), bypass, text, 4), 3);
    EXPECT_STREQ (text, "Mas");
    EXPECT_EQ (text[4], 'x') << "nothing written beyond the room";

    // No room at all is refused, as is a null buffer below.
    EXPECT_EQ (routines.getControlName (plugIn.get(), bypass, text, 0), TL_RTAS_ERROR_BAD_ARGUMENT);
    EXPECT_EQ (routines.getControlValueText (plugIn.get(), bypass, nullptr, 8), TL_RTAS_ERROR_BAD_ARGUMENT);
}

//==============================================================================
TEST_F (RtasLibraryTest, BypassPassesAudioUnchangedAndUnbypassingProcessesAgain)
{
    RtasInstance plugIn (library);
    ASSERT_EQ (plugIn.prepare(), TL_RTAS_OK);
    const auto input = makeNoise (700, 1);

    // Half-way through the bar the wave of factory program 1 is at its lowest: at Mix 1 it silences.
    const TlRtasTransport halfBar { 120.0, 2.0, 1.0, 1 };
    // A note-on at frame 10 with each block.
    auto process = [&] { return plugIn.process (input, { makeMidiEvent (10, 0x90, 60, 100) }, &halfBar); };

    // Unbypassed processing must change the noise, or the bypass checks below would prove nothing.
    EXPECT_NE (process(), input);

    EXPECT_EQ (plugIn.setValue (bypass, 1.0f), TL_RTAS_OK);
    EXPECT_EQ (plugIn.getValue (bypass), 1.0f);
    EXPECT_EQ (plugIn.getValueText (bypass), "On");

    // Three blocks in a row, so a bypass that only lasts one block would show.
    for (int block = 0; block < 3; ++block)
        EXPECT_EQ (process(), input) << "bit for bit";

    // In place too: the host's buffers are both input and output.
    auto inPlace = input;
    // The same pointers are passed as both input and output.
    float* channels[] = { inPlace[0].data(), inPlace[1].data() };
    EXPECT_EQ (library.getRoutines().process (plugIn.get(), channels, channels, 700, nullptr, 0, &halfBar), TL_RTAS_OK);
    EXPECT_EQ (inPlace, input);

    plugIn.setValue (bypass, 0.0f);
    EXPECT_EQ (plugIn.getValueText (bypass), "Off");
    // Clearing the bypass makes the processing change the audio again.
    EXPECT_NE (process(), input);

    plugIn.setValue (bypass, std::numeric_limits<float>::quiet_NaN());
    // NaN is not read as a true value, so the bypass stays off.
    EXPECT_EQ (plugIn.getValue (bypass), 0.0f) << "not a number keeps the processing on";
}

TEST_F (RtasLibraryTest, BeforePrepareTheInputPassesAndTheHostIsTold)
{
    RtasInstance plugIn (library);
    const auto input = makeNoise (300, 2);

    int result = 0;
    // Before prepare, the input passes unchanged and the result tells the host why.
    EXPECT_EQ (plugIn.process (input, {}, nullptr, &result), input);
    EXPECT_EQ (result, TL_RTAS_ERROR_NOT_PREPARED);

    // Zero, negative, NaN and infinite sample rates are each refused.
    for (double rate : { 0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
        EXPECT_EQ (plugIn.prepare (rate, 512), TL_RTAS_ERROR_BAD_ARGUMENT) << rate;

    // A block size of zero is refused as well.
    EXPECT_EQ (plugIn.prepare (44100.0, 0), TL_RTAS_ERROR_BAD_ARGUMENT);

    plugIn.process (input, {}, nullptr, &result);
    // The refused prepares left the instance unprepared.
    EXPECT_EQ (result, TL_RTAS_ERROR_NOT_PREPARED) << "a refused prepare prepares nothing";
}

TEST_F (RtasLibraryTest, BadProcessArgumentsAreRefusedWithoutTouchingTheOutput)
{
    RtasInstance plugIn (library);
    plugIn.prepare();
    const auto& routines = library.getRoutines();

    std::vector<float> in (64, 0.5f), out (64, -1.0f);
    // The second input channel is null.
    const float* inputs[] = { in.data(), nullptr };
    float* outputs[] = { out.data(), out.data() };
    const float* goodInputs[] = { in.data(), in.data() };

    EXPECT_EQ (routines.process (plugIn.get(), inputs, outputs, 64, nullptr, 0, nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
    // No input array at all.
    EXPECT_EQ (routines.process (plugIn.get(), nullptr, outputs, 64, nullptr, 0, nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
    // A negative frame count.
    EXPECT_EQ (routines.process (plugIn.get(), goodInputs, outputs, -1, nullptr, 0, nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
    // Three events are announced but the event pointer is null.
    EXPECT_EQ (routines.process (plugIn.get(), goodInputs, outputs, 64, nullptr, 3, nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
    // A null instance.
    EXPECT_EQ (routines.process (nullptr, goodInputs, outputs, 64, nullptr, 0, nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
    // None of the refused calls wrote to the output.
    EXPECT_EQ (out, std::vector<float> (64, -1.0f));

    // Zero frames with valid buffers is accepted.
    EXPECT_EQ (routines.process (plugIn.get(), goodInputs, outputs, 0, nullptr, 0, nullptr), TL_RTAS_OK) << "an empty block";
}

} // namespace
} // namespace tl::test
