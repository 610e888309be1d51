/*
 * Runs one render from parsed options. It opens the optional input file, settles the sample rate
 * and length, then loads and configures the plug-in and opens the output. After that it drives the
 * render loop and prints a summary. A failing step prints one message to err and returns at once:
 * exitBadArguments when the arguments do not fit the input or the plug-in, exitFailure when a file
 * or the plug-in cannot be used. Output goes to a temporary file that replaces the target only
 * after every block has been written.
 */
#include "tools/render/RenderJob.h"

#include "tools/render/FileSource.h"
#include "tools/render/HostedPlugin.h"
#include "tools/render/RenderLoop.h"

#include <unistd.h>

#include <cmath>

namespace tl::render
{

namespace
{
    constexpr double defaultSampleRate = 44100.0;       // Hz, without --rate or an input file
    constexpr double defaultBars = 4.0;                 // without a length or an input file
    constexpr double progressFromSeconds = 30.0;        // renders at least this long show progress

    /** The rate and length of the render, from the options and the input file if any. */
    struct Timing
    {
        double sampleRate = defaultSampleRate;
        juce::int64 totalFrames = 0;
    };

    // Returns an empty string when the timing is usable, otherwise the message. Timing is filled
    // in step by step as the checks pass.
    juce::String findTiming (const RenderOptions& options, const juce::AudioFormatReader* input, Timing& timing)
    {
        // With an input file, a --rate equal to the file's own rate is accepted and a different
        // one is refused.
        if (input != nullptr && options.sampleRate && *options.sampleRate != input->sampleRate)
            return "--rate " + juce::String (*options.sampleRate) + " differs from the input file's rate of "
                   + juce::String (input->sampleRate) + " Hz: leave --rate out";

        timing.sampleRate = options.sampleRate ? *options.sampleRate
                                               : (input != nullptr ? input->sampleRate : defaultSampleRate);

        // The default of four bars of four beats: at 120 bpm that is 4 × 4 × 60 / 120 = 8 s.
        double seconds = defaultBars * 4.0 * 60.0 / options.tempo;

        // Order of choice: --bars or --seconds, then the input's length, then the default.
        if (const auto requested = getRequestedSeconds (options))
            seconds = *requested;
        else if (input != nullptr)
            seconds = (double) input->lengthInSamples / input->sampleRate;

        // Requested lengths were already limited when parsed, so only an input file's length can
        // exceed the limit here.
        if (seconds > maximumSeconds)
            return "the input lasts longer than an hour: give --seconds or --bars";

        // For example, 8 s at 44100 Hz gives 352800 frames.
        timing.totalFrames = (juce::int64) std::nearbyint (seconds * timing.sampleRate);

        // A very short --seconds can round to zero: 0.00001 s at 44100 Hz is 0.441 frames, which
        // rounds to 0.
        if (timing.totalFrames < 1)
            return "the render would be shorter than one frame";

        // Applies only to the generated sine. At 44100 Hz the limit is 22050 Hz, so --freq 30000
        // is refused.
        if (input == nullptr && options.signal == SignalKind::sine && options.frequency >= timing.sampleRate / 2.0)
            return "--freq " + juce::String (options.frequency) + " is not below half the sample rate";

        return {};
    }

    std::unique_ptr<SignalSource> createSource (const RenderOptions& options, std::unique_ptr<juce::AudioFormatReader> input,
                                                double sampleRate)
    {
        // An input file replaces the test signal. Its reader was opened from options.inputFile, so
        // that optional is set here.
        if (input != nullptr)
            return std::make_unique<FileSource> (*options.inputFile, std::move (input));

        if (options.signal == SignalKind::noise)
            return std::make_unique<NoiseSource> (options.levelDb, options.seed);

        return std::make_unique<SineSource> (options.frequency, options.levelDb, sampleRate);
    }

    /** The output is written beside its final place and moved there only when complete, so that a
        failed render never leaves a truncated file under the requested name. */
    class OutputFile
    {
    public:
        explicit OutputFile (const juce::File& target) : temporary (target) {}

        bool open (double sampleRate, int numChannels, int bitDepth)
        {
            // The stream opens the temporary file beside the target, not the target itself.
            auto stream = temporary.getFile().createOutputStream();

            if (stream == nullptr)
                return false;

            juce::WavAudioFormat wav;
            // The unique_ptr keeps ownership until the writer is known to exist. If no writer is
            // created, the stream is deleted here when open returns.
            writer.reset (wav.createWriterFor (stream.get(), sampleRate, (unsigned int) numChannels, bitDepth, {}, 0));

            if (writer != nullptr)
                stream.release();   // the writer owns it now

            return writer != nullptr;
        }

        juce::AudioFormatWriter& getWriter()     { return *writer; }

        /** Completes the file and moves it to its place. */
        bool finish()
        {
            // Destroying the writer first completes and closes the file, so the move takes the
            // finished file.
            writer.reset();
            return temporary.overwriteTargetFileWithTemporary();
        }

    private:
        juce::TemporaryFile temporary;
        std::unique_ptr<juce::AudioFormatWriter> writer;
    };

    /** Shows how far a long render has come, in steps of 10 %. */
    class ProgressDisplay
    {
    public:
        ProgressDisplay (std::ostream& stream, juce::int64 frames) : err (stream), totalFrames (frames) {}

        void update (juce::int64 framesDone)
        {
            // Integer division rounds down to a multiple of 10: 200000 of 352800 frames gives
            // 2000000 / 352800 = 5, shown as 50 %. findTiming guarantees totalFrames is at least
            // 1.
            const int percent = (int) (framesDone * 10 / totalFrames) * 10;

            // Only a new multiple of 10 is printed, so there are at most ten updates.
            if (percent > shown)
            {
                shown = percent;
                // On a terminal, the carriage return rewrites one line. Elsewhere each step gets
                // its own line, which suits logs.
                err << (isTerminal ? "\r" : "") << "Rendering: " << percent << " %" << (isTerminal ? "" : "\n") << std::flush;
            }
        }

        ~ProgressDisplay()
        {
            // Ends the rewritten line so that later output starts on a fresh one; nothing is
            // printed if no step was shown.
            if (isTerminal && shown > 0)
                err << "\n";
        }

    private:
        std::ostream& err;
        const juce::int64 totalFrames;
        const bool isTerminal = isatty (STDERR_FILENO) != 0;
        int shown = 0;      // the last percentage shown
    };

    void printLine (std::ostream& out, const char* label, const juce::String& text)
    {
        // The label is padded to 10 characters, so the texts line up in one column.
        out << juce::String (label).paddedRight (' ', 10) << text << "\n";
    }

    juce::String describeRender (const RenderOptions& options, const Timing& timing)
    {
        // Bars come from beats = seconds × tempo / 60 at four beats a bar: 8 s at 120 bpm gives
        // 4.00.
        const double seconds = (double) timing.totalFrames / timing.sampleRate;
        return juce::String (timing.sampleRate) + " Hz, blocks of " + juce::String (options.blockSize) + ", "
               + juce::String (options.tempo) + " bpm, " + juce::String (timing.totalFrames) + " frames ("
               + juce::String (seconds, 3) + " s, " + juce::String (seconds * options.tempo / 240.0, 2) + " bars)";
    }
}

ExitCode runRenderJob (const RenderOptions& options, std::ostream& out, std::ostream& err)
{
    const auto fail = [&err] (const juce::String& message, ExitCode code)
    {
        err << "pulsemold-render: " << message << "\n";
        return code;
    };

    juce::String error;
    std::unique_ptr<juce::AudioFormatReader> input;

    // The input is opened before the timing is worked out, because its rate and length feed into
    // it.
    if (options.inputFile && (input = openAudioFile (*options.inputFile, error)) == nullptr)
        return fail (error, exitFailure);

    Timing timing;
    if (error = findTiming (options, input.get(), timing); error.isNotEmpty())
        return fail (error, exitBadArguments);

    // The plug-in is created only after the timing is known, so it gets the final rate and block
    // size.
    auto plugin = loadVstPlugin (options.pluginFile, timing.sampleRate, options.blockSize, error);
    if (plugin.instance == nullptr)
        return fail (error, exitFailure);

    // Settings are applied before the output is opened, so a bad index fails without creating any
    // file.
    if (! applySettings (*plugin.instance, options.program, options.parameters, error))
        return fail (error, exitBadArguments);

    // The output file gets one channel per plug-in output.
    const int numOutputs = plugin.instance->getTotalNumOutputChannels();
    if (numOutputs < 1)
        return fail ("the plug-in has no audio outputs", exitFailure);

    OutputFile output (options.outputFile);
    if (! output.open (timing.sampleRate, numOutputs, options.bitDepth))
        return fail ("cannot write " + options.outputFile.getFullPathName(), exitFailure);

    // The reader moves into the source here; input is null afterwards.
    auto source = createSource (options, std::move (input), timing.sampleRate);
    NoteSchedule notes (options, timing.sampleRate, timing.totalFrames);
    // Read after applySettings, so this is the selected program, or the plug-in's own one when
    // none was given.
    const int program = plugin.instance->getCurrentProgram();

    printLine (out, "Plug-in:", describePlugin (plugin));
    printLine (out, "Program:", juce::String (program) + " \"" + plugin.instance->getProgramName (program) + "\"");
    printLine (out, "Signal:", source->getDescription());
    printLine (out, "Render:", describeRender (options, timing));
    printLine (out, "Notes:", juce::String (notes.getNumNotes()));
    out << std::flush;

    // The display is always built but fed only when progress is set; its destructor prints nothing
    // when nothing was shown.
    ProgressDisplay progressDisplay (err, timing.totalFrames);
    ProgressCallback progress;

    // The threshold in frames: 30 s at 44100 Hz is 1323000 frames.
    if (! options.quiet && (double) timing.totalFrames >= progressFromSeconds * timing.sampleRate)
        progress = [&progressDisplay] (juce::int64 framesDone) { progressDisplay.update (framesDone); };

    const RenderSettings settings { timing.sampleRate, options.blockSize, timing.totalFrames, options.tempo };
    const auto result = renderThroughPlugin (*plugin.instance, *source, notes, output.getWriter(), settings, progress);

    // Returning here skips output.finish, so the target file is not replaced.
    if (! result.succeeded)
        return fail (result.error, exitFailure);

    if (! output.finish())
        return fail ("cannot write " + options.outputFile.getFullPathName(), exitFailure);

    // Levels are printed only once the file is in place.
    printLine (out, "Input:", result.input.describe());
    printLine (out, "Output:", result.output.describe());
    printLine (out, "Wrote:", options.outputFile.getFullPathName() + " (" + juce::String (numOutputs) + " channels, "
                              + (options.bitDepth == 32 ? "32-bit float" : juce::String (options.bitDepth) + "-bit") + ")");
    return exitSuccess;
}

} // namespace tl::render
