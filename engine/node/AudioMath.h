// The sample rate, the host transport (tempo and position) and the constant tables that the
// oscillator and the wave renderer index. One per plug-in instance, owned by the root node.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace tl
{

constexpr int kNumTableLevels = 12;

/** 1 / ln 2 in single precision, for base-2 logarithms of rates. */
extern const float invLn2;

/** 8.5 x ln 2: the exponent scale of the parameter smoother. */
extern const double smootherOctaveScale;

class AudioMath
{
public:
    AudioMath();
    virtual ~AudioMath() = default;

    /** Host thread, when playback is prepared. A rate that is not finite or not above 0 is ignored. */
    void setSampleRate (double rate);

    /** Audio thread, at the start of every host block; the play head may be null. */
    void readPlayHead (juce::AudioPlayHead* playHead);

    /** Audio thread: moves the transport on by a number of samples (negative moves it back). */
    void advance (int samples) noexcept;

    double getBpm() const noexcept           { return bpm; }
    double getPpqPosition() const noexcept   { return ppqPosition; }
    double getTimeInSeconds() const noexcept { return timeInSeconds; }

    // Written when playback is prepared, read by the audio thread.
    std::atomic<float> sampleRateFloat { 44100.0f };
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<double> angularStep25Hz { 0.0 };     // 2 pi x 25 / sample rate, radians per sample

    float noteFrequency[128];                        // Hz of MIDI note k
    int levelLength[kNumTableLevels];                // samples of table level k: 8192 >> k
    int levelSegmentLength[kNumTableLevels];         // 32 x levelLength: interpolation entries of level k
    int levelOffset[kNumTableLevels];                // start of level k in a wave's levels table
    int levelSegmentOffset[kNumTableLevels];         // 32 x levelOffset: start of level k's entries when all levels' are counted in one run

    // The transport; audio thread only.
    double bpm = 120.0;
    double ppqPosition = 0.0;                        // quarter notes
    double timeInSeconds = 0.0;

    JUCE_DECLARE_NON_COPYABLE (AudioMath)
};

} // namespace tl
