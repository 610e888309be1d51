// The render tool's command line: good arguments give the settings they name, bad ones a message
// that names the argument and no settings.
#include "tools/render/RenderOptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl::render
{
namespace
{

// Splitting on single spaces with no quote characters means a path with a space cannot be given.
// After the trim, an empty command line gives no tokens at all.
ParseResult parse (const juce::String& commandLine)
{
    return parseArguments (juce::StringArray::fromTokens (commandLine.trim(), " ", ""));
}

// The trailing space lets a case's arguments be appended directly; for the empty case, the trim in
// parse removes it.
const juce::String required = "--plugin p.so --out o.wav ";

// Each case gives the arguments added after the required ones and a check on the options they
// parse to; SCOPED_TRACE labels any failure with those arguments.
TEST (RenderOptionsTest, GoodArgumentsGiveTheirSettings)
{
    struct Case
    {
        juce::String arguments;
        std::function<void (const RenderOptions&)> check;
    };

    const Case cases[] = {
        { "", [] (const RenderOptions& o)
            {
                // Given as a bare name, the plug-in path is resolved against the working
                // directory; the output file is compared by name only.
                EXPECT_EQ (o.pluginFile, juce::File::getCurrentWorkingDirectory().getChildFile ("p.so"));
                EXPECT_EQ (o.outputFile.getFileName(), "o.wav");
                EXPECT_FALSE (o.inputFile.has_value());
                EXPECT_EQ (o.signal, SignalKind::sine);
                EXPECT_EQ (o.tempo, 120.0);
                EXPECT_EQ (o.blockSize, 512);
                EXPECT_EQ (o.bitDepth, 32);
                // These four settings are tested only for being unset when they are not given.
                EXPECT_FALSE (o.program || o.sampleRate || o.bars || o.seconds);
                EXPECT_TRUE (o.notes.empty() && o.parameters.empty());
                EXPECT_EQ (o.noteEvery, 0.0);
                EXPECT_FALSE (o.quiet);
            } },
        { "--freq 1000.5 --level -12 --tempo 97.5 --rate 48000 --block 100 --bars 2.5 --bits 24 --quiet",
          [] (const RenderOptions& o)
            {
                EXPECT_EQ (o.frequency, 1000.5);
                EXPECT_EQ (o.levelDb, -12.0);
                EXPECT_EQ (o.tempo, 97.5);
                EXPECT_EQ (o.sampleRate, 48000.0);
                EXPECT_EQ (o.blockSize, 100);
                EXPECT_EQ (o.bars, 2.5);
                EXPECT_EQ (o.bitDepth, 24);
                EXPECT_TRUE (o.quiet);
            } },
        { "--program 3 --param 16=0.75 --param 0=0 --note 60@1.5 --note 127@0 --every 2 --every-note 48 --note-length 0.5",
          [] (const RenderOptions& o)
            {
                EXPECT_EQ (o.program, 3);
                // Both --param and --note may repeat and keep their order; note 127 at beat 0 sits
                // at the edge of what is accepted.
                ASSERT_EQ (o.parameters.size(), 2u);
                EXPECT_EQ (o.parameters[0], std::make_pair (16, 0.75f));
                EXPECT_EQ (o.parameters[1], std::make_pair (0, 0.0f));
                ASSERT_EQ (o.notes.size(), 2u);
                EXPECT_EQ (o.notes[0].noteNumber, 60);
                EXPECT_EQ (o.notes[0].beat, 1.5);
                EXPECT_EQ (o.notes[1].noteNumber, 127);
                EXPECT_EQ (o.noteEvery, 2.0);
                EXPECT_EQ (o.everyNoteNumber, 48);
                EXPECT_EQ (o.noteLength, 0.5);
            } },
        { "--signal noise --seed 7 --seconds 3600", [] (const RenderOptions& o)
            {
                EXPECT_EQ (o.signal, SignalKind::noise);
                EXPECT_EQ (o.seed, 7u);
                // 3600 seconds is accepted while 3601 is refused below, so the limit of one hour
                // is inclusive.
                EXPECT_EQ (getRequestedSeconds (o), 3600.0);
            } },
        { "--in /tmp/in.wav --bars 8 --tempo 60", [] (const RenderOptions& o)
            {
                // --in is accepted together with --bars and --tempo, and the duration is worked
                // out from them.
                EXPECT_EQ (o.inputFile, juce::File ("/tmp/in.wav"));
                EXPECT_EQ (getRequestedSeconds (o), 32.0) << "8 bars of 4 beats at 60 bpm";
            } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.arguments.toStdString());
        const auto result = parse (required + c.arguments);
        // The assertion ends this case before *result.options is dereferenced when parsing failed.
        ASSERT_TRUE (result.options.has_value()) << result.error;
        EXPECT_TRUE (result.error.isEmpty());
        c.check (*result.options);
    }
}

TEST (RenderOptionsTest, BadArgumentsAreNamed)
{
    struct Case
    {
        juce::String arguments;     // after the required ones unless it starts with '!'
        juce::String expectedError;
    };

    // Errors are matched by prefix only (startsWith below), so many cases give just the start of
    // the message. "--bars 10000 --tempo 10" is 40000 beats at 10 bpm, which is 4000 minutes or
    // 240000 s, far past 3600 s. "!" alone gives no arguments at all, and "!--out" leaves --out
    // without its value.
    const Case cases[] = {
        { "!",                             "--plugin is required" },
        { "!--plugin p.so",                "--out is required" },
        { "!--out",                        "--out needs a value" },
        { "--tempo abc",                   "--tempo: expected a tempo from 1 to 999 bpm, not 'abc'" },
        { "--tempo 120x",                  "--tempo: expected a tempo from 1 to 999 bpm, not '120x'" },
        { "--tempo 0",                     "--tempo: expected a tempo" },
        { "--tempo 1000",                  "--tempo: expected a tempo" },
        { "--tempo nan",                   "--tempo: expected a tempo" },
        { "--tempo inf",                   "--tempo: expected a tempo" },
        { "--tempo 120 --tempo 130",       "--tempo is given twice" },
        { "--rate 100",                    "--rate: expected a sample rate" },
        { "--block 0",                     "--block: expected a block size" },
        { "--block 1.5",                   "--block: expected a block size" },
        { "--block 99999999999999999999",  "--block: expected a block size" },
        { "--bars 0",                      "--bars: expected a positive number of bars" },
        { "--bars -1",                     "--bars: expected a positive number of bars" },
        { "--seconds 3601",                "--seconds: expected a positive number of seconds" },
        { "--bars 1 --seconds 2",          "give either --bars or --seconds, not both" },
        { "--bars 10000 --tempo 10",       "the render would last 240000.0 s, longer than the hour allowed" },
        { "--note 60",                     "--note: expected NOTE@BEAT" },
        { "--note 128@0",                  "--note: expected NOTE@BEAT" },
        { "--note 60@-1",                  "--note: expected NOTE@BEAT" },
        { "--note 60@",                    "--note: expected NOTE@BEAT" },
        { "--param 3",                     "--param: expected INDEX=VALUE" },
        { "--param 3=1.5",                 "--param: expected INDEX=VALUE" },
        { "--param -1=0.5",                "--param: expected INDEX=VALUE" },
        { "--every 0",                     "--every: expected a number of beats from 0.0625" },
        { "--every 0.01",                  "--every: expected a number of beats from 0.0625" },
        { "--every-note 60",               "--every-note needs --every" },
        { "--note-length 0",               "--note-length: expected a positive number of beats" },
        { "--program -1",                  "--program: expected a program number" },
        { "--level 1",                     "--level: expected a level from -120 to 0 dBFS" },
        { "--bits 8",                      "--bits: expected 16, 24 or 32, not '8'" },
        { "--signal square",               "--signal: expected sine or noise, not 'square'" },
        { "--in a.wav --signal noise",     "--in replaces the test signal" },
        { "--in a.wav --freq 100",         "--in replaces the test signal" },
        { "--signal noise --freq 100",     "--freq applies to the sine only" },
        { "--seed 3",                      "--seed applies to the noise only" },
        { "--frobnicate",                  "unknown option --frobnicate" },
        { "stray",                         "unexpected argument 'stray'" },
    };

    for (const auto& c : cases)
    {
        // A leading '!' drops the required arguments, so those cases test what happens when they
        // are missing.
        const auto arguments = c.arguments.startsWithChar ('!') ? c.arguments.substring (1) : required + c.arguments;
        SCOPED_TRACE (arguments.toStdString());
        const auto result = parse (arguments);
        EXPECT_FALSE (result.options.has_value());
        // A bad argument must not count as a request for help.
        EXPECT_FALSE (result.helpRequested);
        EXPECT_TRUE (result.error.startsWith (c.expectedError)) << result.error;
    }
}

TEST (RenderOptionsTest, HelpWinsOverEverythingElse)
{
    // The last entry shows that --help is honoured even after an invalid --tempo, and -h is
    // accepted as a short form.
    for (const auto* arguments : { "--help", "-h", "--tempo abc --help" })
    {
        const auto result = parse (arguments);
        EXPECT_TRUE (result.helpRequested) << arguments;
        EXPECT_FALSE (result.options.has_value());
    }

    // The usage text must at least name the required --plugin option.
    EXPECT_TRUE (getUsage().contains ("--plugin"));
}

} // namespace
} // namespace tl::render
