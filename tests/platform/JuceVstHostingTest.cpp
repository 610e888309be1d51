// The gain fixture through JUCE's own VST 2.4 hosting, compiled with our headers: what JUCE reads
// from the plug-in, and audio, MIDI, the play head and the state through its AudioPluginInstance.
#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{

// Reports a constant position: 133 BPM, quarter note 6.5, playing. The fixture's second and third
// parameters later display these values.
class FixedPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (133.0);
        info.setPpqPosition (6.5);
        info.setTimeInSamples (0);
        info.setIsPlaying (true);
        return info;
    }
};

class JuceVstHostingTest : public ::testing::Test
{
protected:
    // A fatal failure here stops the test before its body runs, so the tests may dereference
    // descriptions[0] and instance freely.
    void SetUp() override
    {
        format.findAllTypesForFile (descriptions, TL_GAIN_FIXTURE_FILE);
        ASSERT_EQ (descriptions.size(), 1);

        juce::String error;
        instance = format.createInstanceFromDescription (*descriptions[0], 44100.0, 512, error);
        ASSERT_NE (instance, nullptr) << error;
    }

    juce::VSTPluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

TEST_F (JuceVstHostingTest, DescriptionCarriesTheBuildsIdentity)
{
    const auto& description = *descriptions[0];
    EXPECT_EQ (description.pluginFormatName, "VST");
    EXPECT_EQ (description.name, "GainFixture") << "JUCE names a VST by its file on Linux";
    EXPECT_EQ (description.descriptiveName, "Gain Fixture");
    EXPECT_EQ (description.manufacturerName, "Tolvane");
    EXPECT_EQ (description.version, "1.2.3.0");
    EXPECT_EQ (description.category, "Effect");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
    EXPECT_EQ (description.uniqueId, 0x54474631) << "'TGF1'";
}

TEST_F (JuceVstHostingTest, ParametersAndProgramsAreSeen)
{
    EXPECT_EQ (instance->getName(), "Gain Fixture");

    const auto& parameters = instance->getParameters();
    ASSERT_EQ (parameters.size(), 3);
    EXPECT_EQ (parameters[0]->getName (32), "Gain");
    EXPECT_EQ (parameters[2]->getName (32), "Position");

    ASSERT_EQ (instance->getNumPrograms(), 2);
    EXPECT_EQ (instance->getProgramName (1), "Half");

    instance->setCurrentProgram (1);
    EXPECT_EQ (instance->getCurrentProgram(), 1);
    // The "Half" program sets the gain to 0.5, and the parameter shows it with two decimals.
    EXPECT_FLOAT_EQ (parameters[0]->getValue(), 0.5f);
    EXPECT_EQ (parameters[0]->getCurrentValueAsText(), "0.50");
}

TEST_F (JuceVstHostingTest, ProcessesWithMidiAndThePlayHead)
{
    FixedPlayHead playHead;
    // The play head is set before prepareToPlay and processing, so the plug-in can read it during
    // processBlock.
    instance->setPlayHead (&playHead);
    instance->getParameters()[0]->setValue (0.25f);
    instance->prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    for (int i = 0; i < 512; ++i)
    {
        buffer.setSample (0, i, 0.001f * (float) (i + 1));
        buffer.setSample (1, i, -0.001f * (float) (i + 1));
    }

    juce::MidiBuffer midi;
    // The note-on lands at sample 64 of the 512-sample block.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 64);
    instance->processBlock (buffer, midi);

    for (int i = 0; i < 512; ++i)
    {
        // The expected output is the gain of 0.25 times the input, with the sign flipped from the
        // note-on sample onward. For example, sample 63 expects 0.016 and sample 64 expects
        // -0.01625. The right channel's input is negated, so it expects -expected.
        const float expected = 0.25f * 0.001f * (float) (i + 1) * (i < 64 ? 1.0f : -1.0f);
        ASSERT_FLOAT_EQ (buffer.getSample (0, i), expected) << i;
        ASSERT_FLOAT_EQ (buffer.getSample (1, i), -expected) << i;
    }

    // These two parameters show the play head's tempo and position as formatted during processing.
    EXPECT_EQ (instance->getParameters()[1]->getCurrentValueAsText(), "133.00");
    EXPECT_EQ (instance->getParameters()[2]->getCurrentValueAsText(), "6.50");
    instance->releaseResources();
}

TEST_F (JuceVstHostingTest, StateRoundTripsThroughTheChunk)
{
    auto& gain = *instance->getParameters()[0];
    gain.setValue (0.2f);
    juce::MemoryBlock state;
    // The state is captured at 0.2, then moved to 0.7, so only a real restore can bring the value
    // back to 0.2.
    instance->getStateInformation (state);

    gain.setValue (0.7f);
    instance->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_FLOAT_EQ (gain.getValue(), 0.2f);
}

TEST (JuceVstHostingFailureTest, AFileThatIsNoPlugInYieldsNoDescription)
{
    // A file with a library extension whose contents are only text; scanning it must yield no
    // description.
    const juce::TemporaryFile notAPlugIn (".so");
    ASSERT_TRUE (notAPlugIn.getFile().replaceWithText ("not a library"));

    juce::VSTPluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, notAPlugIn.getFile().getFullPathName());
    EXPECT_TRUE (found.isEmpty());
}

} // namespace
} // namespace tl::test
