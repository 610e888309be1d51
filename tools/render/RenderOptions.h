// The render tool's settings and the parsing of its command line into them: every check that needs
// nothing but the arguments happens here, before anything is opened or loaded.
#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <utility>
#include <vector>

namespace tl::render
{

enum class SignalKind { sine, noise };

/** One requested MIDI note. */
struct NoteRequest
{
    int noteNumber;     // 0..127
    double beat;        // start, in quarter notes from the render's start
};

struct RenderOptions
{
    juce::File pluginFile;                          // a VST 2.4 plug-in library (.so)
    juce::File outputFile;                          // the WAV file written
    std::optional<juce::File> inputFile;            // audio to process instead of a test signal
    SignalKind signal = SignalKind::sine;
    double frequency = 440.0;                       // Hz, of the sine
    double levelDb = -6.0;                          // dBFS, of the peaks; the noise's RMS is 12 dB lower
    juce::uint32 seed = 1;                          // of the noise
    std::optional<int> program;                     // none keeps the plug-in's own
    std::vector<std::pair<int, float>> parameters;  // index and value 0..1, set after the program
    double tempo = 120.0;                           // bpm, 4/4
    std::optional<double> sampleRate;               // Hz; by default the input file's, else 44100
    int blockSize = 512;                            // frames per call to the plug-in
    std::optional<double> bars;                     // length in 4/4 bars ...
    std::optional<double> seconds;                  // ... or in seconds; by default the input's length, else 4 bars
    std::vector<NoteRequest> notes;
    double noteEvery = 0.0;                         // beats between regular notes from beat 0 (at least 1/16); 0 for none
    int everyNoteNumber = 60;                       // of the regular notes
    double noteLength = 0.25;                       // beats, of every note
    int bitDepth = 32;                              // 16 or 24 (integer) or 32 (float)
    bool quiet = false;                             // no progress display
};

struct ParseResult
{
    std::optional<RenderOptions> options;           // set when the arguments are good and no help was asked
    bool helpRequested = false;
    juce::String error;                             // what is wrong with the arguments
};

/** The arguments after the program's name. */
ParseResult parseArguments (const juce::StringArray& arguments);

/** The text of --help. */
juce::String getUsage();

/** The longest render accepted, in seconds of audio. */
constexpr double maximumSeconds = 3600.0;

/** The render's length in seconds for a fixed length (--bars or --seconds), or nothing. */
std::optional<double> getRequestedSeconds (const RenderOptions& options);

} // namespace tl::render
