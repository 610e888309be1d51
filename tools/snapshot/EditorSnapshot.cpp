/*
 * Produces the editor snapshot: a player feeds seeded noise through the processor at real-time
 * pace, pumping the message queue after each block while an editor is open; the editor is then
 * reopened, played under briefly and painted. The player prepares the processor and attaches its
 * play head when built, and undoes both when destroyed. The PNG is written to a temporary file
 * that then replaces the target.
 */
#include "tools/snapshot/EditorSnapshot.h"

#include "platform/HostedEditor.h"
#include "plugin/ProcessorWithEditor.h"
#include "tools/render/RenderPlayHead.h"
#include "tools/render/SignalSource.h"
#include "tools/snapshot/MessagePump.h"

#include <thread>

namespace tl::snapshot
{
namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;
    constexpr double bpm = 120.0;
    constexpr double noiseLevelDb = -6.0;       // as the demo render
    constexpr juce::uint32 noiseSeed = 1;
    constexpr double reopenSeconds = 0.4;       // the fresh editor's first drains and scope updates

    /** Feeds blocks to the processor at the pace of real time, running the editor's messages
        between blocks as a host's message thread would. */
    class RealTimePlayer
    {
    public:
        explicit RealTimePlayer (ProcessorWithEditor& p)
            : processor (p), playHead (sampleRate, bpm), source (noiseLevelDb, noiseSeed)
        {
            // The play head and channel layout are set before prepareToPlay, so the processor
            // prepares for two channels at this rate and block size.
            processor.setPlayHead (&playHead);
            processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        ~RealTimePlayer()
        {
            processor.releaseResources();
            // Detaches the play head, which is a member and dies with the player.
            processor.setPlayHead (nullptr);
        }

        void play (double seconds)
        {
            const auto start = juce::Time::getMillisecondCounterHiRes();
            // Truncates to whole blocks: 2 s gives 2 * 44100 / 512 = 172.3, so 172 blocks are
            // played.
            const auto blocks = (int) (seconds * sampleRate / blockSize);

            for (int b = 0; b < blocks; ++b)
            {
                playHead.setFrame (frame);
                source.render (buffer, blockSize);
                midi.clear();
                processor.processBlock (buffer, midi);
                frame += blockSize;

                dispatchPendingMessages();
                // Each block is due at a time counted from the start, about 11.6 ms per block, so
                // oversleeping on one block shortens the next wait instead of adding up; when
                // processing falls behind, no sleep happens.
                const auto due = start + (b + 1) * 1000.0 * blockSize / sampleRate;
                const auto wait = due - juce::Time::getMillisecondCounterHiRes();

                if (wait > 0.0)
                    std::this_thread::sleep_for (std::chrono::duration<double, std::milli> (wait));
            }
        }

    private:
        ProcessorWithEditor& processor;
        render::RenderPlayHead playHead;
        render::NoiseSource source;
        juce::AudioBuffer<float> buffer { 2, blockSize };
        juce::MidiBuffer midi;
        juce::int64 frame = 0;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RealTimePlayer)
    };
}

juce::Image paintEditorWhilePlaying (double seconds)
{
    ProcessorWithEditor processor;
    RealTimePlayer player (processor);

    auto editor = createHostedEditor (processor);
    // Below 0.4 s this plays nothing before the editor is reopened.
    player.play (juce::jmax (0.0, seconds - reopenSeconds));

    // A musician who opens the window now sees the about text at the start of the info line.
    editor.reset();
    editor = createHostedEditor (processor);
    player.play (reopenSeconds);

    return editor->createComponentSnapshot (editor->getLocalBounds(), true);
}

bool writePng (const juce::Image& image, const juce::File& file, juce::String& error)
{
    // The PNG goes to a temporary file first, so a failed write leaves the target untouched.
    const juce::TemporaryFile temporary (file);

    {
        juce::FileOutputStream out (temporary.getFile());
        juce::PNGImageFormat png;

        const bool written = out.openedOk() && png.writeImageToStream (image, out);
        // Flushes before checking the status so errors in buffered writes are seen.
        out.flush();

        if (! written || out.getStatus().failed())
        {
            error = "cannot write " + temporary.getFile().getFullPathName();
            return false;
        }
    }

    if (! temporary.overwriteTargetFileWithTemporary())
    {
        error = "cannot replace " + file.getFullPathName();
        return false;
    }

    return true;
}

} // namespace tl::snapshot
