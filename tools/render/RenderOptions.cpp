/*
 * Turns command-line arguments into RenderOptions. Each argument is looked up in a table of
 * options. An entry says whether the option takes the next argument as its value and whether it
 * may repeat. It also holds a function that checks the value, stores it, and returns what it
 * expected when the value is bad. Parsing stops at the first bad argument with a message. Once all
 * arguments are read, checks between options run, and the options are handed back only when those
 * pass. The file also converts bars to seconds and supplies the usage text.
 */
#include "tools/render/RenderOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

namespace tl::render
{

namespace
{
    //==============================================================================
    // Numbers must be written out whole: "12abc", "", "nan" and "inf" are refused, not read as 12 or 0.

    std::optional<double> toNumber (const juce::String& text, double minimum, double maximum)
    {
        const auto characters = text.toStdString();
        char* end = nullptr;
        // strtod sets errno only on a range error, so a value left over from an earlier call must
        // not refuse good input.
        errno = 0;
        const double value = std::strtod (characters.c_str(), &end);

        // An empty string passes the end check, because end then equals the start, so it is
        // refused separately. "12abc" stops at 'a', and "nan" and "inf" parse fully but fail
        // isfinite. Values too large for a double set errno.
        if (characters.empty() || end != characters.c_str() + characters.size() || errno != 0
             || ! std::isfinite (value) || value < minimum || value > maximum)
            return {};

        return value;
    }

    std::optional<double> toPositiveNumber (const juce::String& text, double maximum)
    {
        const auto value = toNumber (text, 0.0, maximum);
        // toNumber lets 0 through, so zero is excluded here: "0" is refused and "0.5" is accepted.
        return value.has_value() && *value > 0.0 ? value : std::nullopt;
    }

    std::optional<int> toInteger (const juce::String& text, int minimum, int maximum)
    {
        const auto characters = text.toStdString();
        char* end = nullptr;
        errno = 0;
        // Base 10, so "010" is ten, not octal eight. Values beyond long set errno to ERANGE.
        const long value = std::strtol (characters.c_str(), &end, 10);

        if (characters.empty() || end != characters.c_str() + characters.size() || errno != 0
             || value < minimum || value > maximum)
            return {};

        // The range check has kept the value within int, so the cast keeps it unchanged.
        return (int) value;
    }

    juce::File toFile (const juce::String& text)
    {
        // Relative names are resolved against the working directory at the time of parsing.
        return juce::File::getCurrentWorkingDirectory().getChildFile (text);
    }

    //==============================================================================
    /** One option: whether it takes a value, whether it may come more than once, and how it applies
        its value, returning what it expected when the value is bad. */
    struct Option
    {
        const char* name;
        bool takesValue;
        bool repeatable;
        // A plain function pointer: each entry below is a lambda without captures, which converts
        // to it.
        juce::String (*apply) (const juce::String& value, RenderOptions& options);
    };

    // Option names are matched exactly, so there are no abbreviations; their order here does not
    // matter.
    const Option optionTable[] =
    {
        { "--plugin", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                // An empty argument such as "" is refused; this is the only check on the file at
                // parse time.
                if (v.isEmpty()) return "a plug-in library";
                o.pluginFile = toFile (v);
                return {};
            } },
        { "--out", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                if (v.isEmpty()) return "a file name";
                o.outputFile = toFile (v);
                return {};
            } },
        { "--in", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                if (v.isEmpty()) return "an audio file";
                o.inputFile = toFile (v);
                return {};
            } },
        { "--signal", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                if (v == "sine")       o.signal = SignalKind::sine;
                else if (v == "noise") o.signal = SignalKind::noise;
                else                   return "sine or noise";
                return {};
            } },
        { "--freq", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toNumber (v, 1.0, 100000.0);
                if (! n) return "a frequency from 1 to 100000 Hz";
                o.frequency = *n;
                return {};
            } },
        { "--level", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toNumber (v, -120.0, 0.0);
                if (! n) return "a level from -120 to 0 dBFS";
                o.levelDb = *n;
                return {};
            } },
        { "--seed", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toInteger (v, 0, std::numeric_limits<int>::max());
                if (! n) return "a seed from 0 to 2147483647";
                // The parser accepts only the non-negative int range, so every accepted seed fits
                // uint32 unchanged.
                o.seed = (juce::uint32) *n;
                return {};
            } },
        { "--program", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                // Only the lower bound is meaningful here; whether the plug-in has that many
                // programs is checked once it is loaded.
                const auto n = toInteger (v, 0, 1000000);
                if (! n) return "a program number from 0";
                o.program = *n;
                return {};
            } },
        { "--param", true, true, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                // Split at the first '=': "3=0.5" gives index 3 and value 0.5. Without an '=', the
                // containsChar test below refuses the value whatever the halves parse to.
                const auto index = toInteger (v.upToFirstOccurrenceOf ("=", false, false), 0, 1000000);
                const auto value = toNumber (v.fromFirstOccurrenceOf ("=", false, false), 0.0, 1.0);
                if (! v.containsChar ('=') || ! index || ! value) return "INDEX=VALUE with a value from 0 to 1";
                // Each --param is appended in command-line order, which is also the order in which
                // they are later set.
                o.parameters.emplace_back (*index, (float) *value);
                return {};
            } },
        { "--tempo", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toNumber (v, 1.0, 999.0);
                if (! n) return "a tempo from 1 to 999 bpm";
                o.tempo = *n;
                return {};
            } },
        { "--rate", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toNumber (v, 8000.0, 384000.0);
                if (! n) return "a sample rate from 8000 to 384000 Hz";
                o.sampleRate = *n;
                return {};
            } },
        { "--block", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toInteger (v, 1, 16384);
                if (! n) return "a block size from 1 to 16384 frames";
                o.blockSize = *n;
                return {};
            } },
        { "--bars", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                // The hour limit depends on the tempo, which may come later on the command line,
                // so it is checked in checkCombination.
                const auto n = toPositiveNumber (v, 100000.0);
                if (! n) return "a positive number of bars";
                o.bars = *n;
                return {};
            } },
        { "--seconds", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toPositiveNumber (v, maximumSeconds);
                if (! n) return "a positive number of seconds up to 3600";
                o.seconds = *n;
                return {};
            } },
        { "--note", true, true, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto note = toInteger (v.upToFirstOccurrenceOf ("@", false, false), 0, 127);
                const auto beat = toNumber (v.fromFirstOccurrenceOf ("@", false, false), 0.0, 1.0e6);
                if (! v.containsChar ('@') || ! note || ! beat) return "NOTE@BEAT, a note from 0 to 127 and a beat from 0";
                o.notes.push_back ({ *note, *beat });
                return {};
            } },
        { "--every", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                // Sixteenth notes at the fastest: an hour-long render stays below a million notes.
                const auto n = toNumber (v, 1.0 / 16.0, 1.0e6);
                // The lower bound allows one note every sixteenth, 0.0625 beats; smaller intervals
                // are refused.
                if (! n) return "a number of beats from 0.0625";
                o.noteEvery = *n;
                return {};
            } },
        { "--every-note", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toInteger (v, 0, 127);
                if (! n) return "a note from 0 to 127";
                o.everyNoteNumber = *n;
                return {};
            } },
        { "--note-length", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                const auto n = toPositiveNumber (v, 1.0e6);
                if (! n) return "a positive number of beats";
                o.noteLength = *n;
                return {};
            } },
        { "--bits", true, false, [] (const juce::String& v, RenderOptions& o) -> juce::String
            {
                // The value is compared as a string, so "016" or "24.0" are refused, and
                // getIntValue only ever sees one of the three.
                if (v != "16" && v != "24" && v != "32") return "16, 24 or 32";
                o.bitDepth = v.getIntValue();
                return {};
            } },
        { "--quiet", false, false, [] (const juce::String&, RenderOptions& o) -> juce::String
            {
                // The only option without a value; parseArguments passes it an empty string.
                o.quiet = true;
                return {};
            } },
    };

    // A linear search over the table; a name that is not in it returns null, which the caller
    // reports.
    const Option* findOption (const juce::String& name)
    {
        for (const auto& option : optionTable)
            if (name == option.name)
                return &option;

        return nullptr;
    }

    /** The checks between options, once each option is good on its own. */
    juce::String checkCombination (const std::set<juce::String>& given, const RenderOptions& options)
    {
        // given holds each option name once, however often a repeatable option appeared.
        const auto has = [&given] (const char* name) { return given.count (name) > 0; };

        if (! has ("--plugin"))                                 return "--plugin is required";
        if (! has ("--out"))                                    return "--out is required";
        if (has ("--bars") && has ("--seconds"))                return "give either --bars or --seconds, not both";

        // --in and the signal options conflict whatever their order, since only the set of names
        // is examined.
        if (has ("--in") && (has ("--signal") || has ("--freq") || has ("--level") || has ("--seed")))
            return "--in replaces the test signal: leave out --signal, --freq, --level and --seed";

        // options.signal is read after every argument has been applied, so "--freq 300 --signal
        // noise" is refused in either order.
        if (has ("--freq") && options.signal != SignalKind::sine)   return "--freq applies to the sine only";
        if (has ("--seed") && options.signal != SignalKind::noise)  return "--seed applies to the noise only";
        if (has ("--every-note") && ! has ("--every"))              return "--every-note needs --every";

        // Bars are converted with the final tempo: 2000 bars at 120 bpm is 4000 s and is refused.
        if (const auto seconds = getRequestedSeconds (options); seconds && *seconds > maximumSeconds)
            return "the render would last " + juce::String (*seconds, 1) + " s, longer than the hour allowed";

        return {};
    }
}

//==============================================================================
ParseResult parseArguments (const juce::StringArray& arguments)
{
    ParseResult result;

    // A help flag anywhere, even in a value's position or among bad arguments, wins over
    // everything else.
    if (arguments.contains ("--help") || arguments.contains ("-h"))
    {
        result.helpRequested = true;
        return result;
    }

    RenderOptions options;
    std::set<juce::String> given;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& name = arguments[i];
        const auto* option = findOption (name);

        if (option == nullptr)
        {
            result.error = name.startsWith ("-") ? "unknown option " + name : "unexpected argument '" + name + "'";
            return result;
        }

        // insert reports whether the name is new; a repeatable option is still recorded, once.
        if (const bool isFirst = given.insert (name).second; ! isFirst && ! option->repeatable)
        {
            result.error = name + " is given twice";
            return result;
        }

        juce::String value;

        if (option->takesValue)
        {
            // An option that takes a value must not be the last argument.
            if (i + 1 >= arguments.size())
            {
                result.error = name + " needs a value";
                return result;
            }

            // Advancing i consumes the value, so it is never looked up as an option. This lets
            // values start with '-', as in "--level -12".
            value = arguments[++i];
        }

        // An apply function that fails may already have changed options; the error return means
        // they are never used.
        if (const auto expected = option->apply (value, options); expected.isNotEmpty())
        {
            result.error = name + ": expected " + expected + ", not '" + value + "'";
            return result;
        }
    }

    // Only reached when every argument parsed; this sets the error for checks that involve several
    // options.
    result.error = checkCombination (given, options);

    // On any error, result.options stays unset.
    if (result.error.isEmpty())
        result.options = std::move (options);

    return result;
}

std::optional<double> getRequestedSeconds (const RenderOptions& options)
{
    // Bars take precedence; checkCombination refuses both together. Four bars at 120 bpm is 4 × 4
    // × 60 / 120 = 8 s.
    if (options.bars)
        return *options.bars * 4.0 * 60.0 / options.tempo;

    return options.seconds;
}

juce::String getUsage()
{
    // The defaults listed in this text are not taken from RenderOptions, so both must be changed
    // together.
    return
        "Usage: pulsemold-render --plugin PLUGIN.so --out OUT.wav [options]\n"
        "\n"
        "Renders audio through a VST 2.4 plug-in the way a host plays a project from its start, and\n"
        "writes the result as a WAV file. Needs no display.\n"
        "\n"
        "Input (a stereo test signal unless --in is given):\n"
        "  --in FILE              process a WAV or AIFF file (mono or stereo)\n"
        "  --signal sine|noise    the test signal: a sine or pink-ish noise (default: sine)\n"
        "  --freq HZ              the sine's frequency (default: 440)\n"
        "  --level DBFS           the peak level; the noise's RMS is 12 dB lower (default: -6)\n"
        "  --seed N               the noise's seed (default: 1)\n"
        "\n"
        "Plug-in:\n"
        "  --program N            select program N (counted from 0) before rendering\n"
        "  --param INDEX=VALUE    set a parameter (0 to 1) after the program; repeatable\n"
        "\n"
        "Time and length:\n"
        "  --tempo BPM            the tempo the play head reports, in 4/4, playing from 0 (default: 120)\n"
        "  --rate HZ              the sample rate (default: the input file's, else 44100)\n"
        "  --block N              frames per processing call (default: 512)\n"
        "  --bars N               the length in bars, or\n"
        "  --seconds S            the length in seconds (default: the input's length, else 4 bars);\n"
        "                         at most one hour\n"
        "\n"
        "MIDI (channel 1, velocity 100):\n"
        "  --note N@BEAT          note N starting BEAT quarter notes after the start, e.g. 60@1.5;\n"
        "                         repeatable\n"
        "  --every BEATS          a note every BEATS quarter notes from beat 0\n"
        "  --every-note N         the note of those (default: 60)\n"
        "  --note-length BEATS    the length of every note (default: 0.25)\n"
        "\n"
        "Output:\n"
        "  --bits 16|24|32        16 or 24-bit integer or 32-bit float samples (default: 32)\n"
        "  --quiet                no progress display on long renders\n"
        "  --help                 this text\n"
        "\n"
        "Exit status: 0 when the file was written, 1 for bad arguments, 2 when a file or the\n"
        "plug-in cannot be used.\n";
}

} // namespace tl::render
