// A bare VST 2.4 host for tests: opens a plug-in library with dlopen, calls its entry and drives the
// effect through its dispatcher and process calls directly, with no JUCE on the host's side.
#pragma once

#include "platform/vst2/Vst2Interface.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tl::test
{

/** One call the plug-in made to the host. */
struct HostCall
{
    Vst2::VstInt32 opcode;
    Vst2::VstInt32 index;
    Vst2::VstIntPtr value;
    float opt;
};

/*  One plug-in instance, loaded by the constructor and closed by the destructor. Calls come from
    the test's thread; the plug-in may call the host from its own threads too, which is why the
    record of host calls is locked (this is test code, not an audio path).
*/
class Vst2Plugin
{
public:
    /** Opens the library, calls VSTPluginMain (or main) and sends effOpen. On failure the effect
        is null and getError() says why. */
    explicit Vst2Plugin (const std::string& libraryPath);

    /** Suspends if resumed, sends effClose (the plug-in frees its effect) and closes the library. */
    ~Vst2Plugin();

    bool isLoaded() const noexcept                  { return effect != nullptr; }
    const std::string& getError() const noexcept    { return error; }
    Vst2::AEffect& getEffect() const noexcept       { return *effect; }

    //==============================================================================
    Vst2::VstIntPtr dispatch (Vst2::VstInt32 opcode, Vst2::VstInt32 index = 0, Vst2::VstIntPtr value = 0,
                              void* ptr = nullptr, float opt = 0.0f);

    /** The text the plug-in writes into a zeroed buffer of 256 bytes for a name or display opcode. */
    std::string getText (Vst2::VstInt32 opcode, Vst2::VstInt32 index = 0);

    /** effCanDo: 1 yes, -1 no, 0 unknown. */
    Vst2::VstIntPtr canDo (const std::string& capability);

    float getParameter (int index);
    void setParameter (int index, float value);

    /** effGetChunk / effSetChunk: the whole bank, or the current program's data (preset). */
    std::vector<char> getChunk (bool preset);
    void setChunk (std::vector<char> data, bool preset);

    //==============================================================================
    /** Sets the rate and largest block, then effMainsChanged 1 and effStartProcess. */
    void resume (double newSampleRate, int newMaxBlockSize);

    /** effStopProcess and effMainsChanged 0. */
    void suspend();

    /** Queues a three-byte MIDI message for the next process() call. */
    void addMidi (int deltaFrames, int status, int data1, int data2);

    /** Hands the queued MIDI over (effProcessEvents), then processes one block with
        processReplacing. The input has numInputs channels of equal length; the result has
        numOutputs channels of that length. */
    std::vector<std::vector<float>> process (const std::vector<std::vector<float>>& input);

    //==============================================================================
    // The plug-in's window, on the test's thread (the host's main thread).

    /** effEditGetRect: the window's width and height, or {0, 0} when the plug-in gives none. */
    std::pair<int, int> getEditorSize();

    /** effEditOpen into a window of the host's (an X11 Window); true when the plug-in opened one. */
    bool openEditor (std::uintptr_t parentWindow);

    /** effEditIdle, as a host calls it from its own event loop. */
    void idleEditor();

    /** effEditClose. */
    void closeEditor();

    //==============================================================================
    // The host's answers. audioMasterGetTime returns timeInfo when provideTimeInfo is set.
    Vst2::VstTimeInfo timeInfo {};
    bool provideTimeInfo = true;
    Vst2::VstInt32 processLevel = Vst2::kVstProcessLevelRealtime;

    /** Every call the plug-in has made to the host so far. */
    std::vector<HostCall> getHostCalls() const;
    bool hasCalledHost (Vst2::VstInt32 opcode) const;

private:
    static Vst2::VstIntPtr VSTCALLBACK hostCallback (Vst2::AEffect* caller, Vst2::VstInt32 opcode, Vst2::VstInt32 index,
                                                     Vst2::VstIntPtr value, void* ptr, float opt);
    Vst2::VstIntPtr answerHost (Vst2::VstInt32 opcode, Vst2::VstInt32 index, Vst2::VstIntPtr value, void* ptr, float opt);
    void sendQueuedMidi();

    void* library = nullptr;
    Vst2::AEffect* effect = nullptr;
    std::string error;

    double sampleRate = 44100.0;    // Hz
    int maxBlockSize = 1024;        // frames
    bool resumed = false;

    std::vector<Vst2::VstMidiEvent> queuedMidi;
    std::vector<Vst2::VstIntPtr> eventList;     // a VstEvents with room for its pointers, 8-aligned

    mutable std::mutex hostCallsLock;
    std::vector<HostCall> hostCalls;
};

} // namespace tl::test
