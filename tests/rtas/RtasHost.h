// A bare host for tests of our RTAS plug-in libraries: loads one with dlopen, opens it through its
// exports and drives instances through the routine table, the way Pro Tools' side of the layer would.
#pragma once

#include "platform/rtas/RtasPlugInInterface.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tl::test
{

using Channels = std::vector<std::vector<float>>;   // two channels of equal length

/** The library, loaded and opened (WinPlugInOpen) by the constructor, closed and unloaded by the destructor. */
class RtasLibrary
{
public:
    explicit RtasLibrary (const std::string& path);
    ~RtasLibrary();

    bool isLoaded() const noexcept                      { return routines != nullptr; }
    const std::string& getError() const noexcept        { return error; }
    const TlRtasRoutines& getRoutines() const noexcept  { return *routines; }

    /** The library's own entries, as a host finds them. */
    TlRtasOpenFunction open = nullptr;
    TlRtasCloseFunction close = nullptr;
    TlRtasNewPlugInFunction newPlugIn = nullptr;
    TlRtasGetRoutinesFunction getRoutineDescriptor = nullptr;

    RtasLibrary (const RtasLibrary&) = delete;
    RtasLibrary& operator= (const RtasLibrary&) = delete;

private:
    void* library = nullptr;
    const TlRtasRoutines* routines = nullptr;
    std::string error;
};

/** One instance, made by NewPlugIn and deleted by the destructor. */
class RtasInstance
{
public:
    explicit RtasInstance (const RtasLibrary& library);
    ~RtasInstance();

    TlRtasPlugIn* get() const noexcept      { return plugIn; }

    TlRtasDescription describe() const;

    /** The control's name or value text; "<error N>" when the routine fails. */
    std::string getControlName (int control) const;
    std::string getValueText (int control) const;
    float getValue (int control) const;
    int setValue (int control, float value);

    /** The settings chunk, asked for its size first as a host does. */
    std::vector<std::uint8_t> getChunk() const;
    int setChunk (const std::vector<std::uint8_t>& chunk, std::uint32_t chunkType);

    int prepare (double sampleRate = 44100.0, int maxFramesPerBlock = 512);

    /** One block into separate output buffers; `result` (if given) receives the routine's result. */
    Channels process (const Channels& input, const std::vector<TlRtasMidiEvent>& events = {},
                      const TlRtasTransport* transport = nullptr, int* result = nullptr);

    /** The view routines; getViewSize gives {0, 0} when the routine fails. */
    std::pair<int, int> getViewSize() const;
    int openView (std::uintptr_t parentWindow);
    void idleView();
    void closeView();

    RtasInstance (const RtasInstance&) = delete;
    RtasInstance& operator= (const RtasInstance&) = delete;

private:
    const TlRtasRoutines& routines;
    TlRtasPlugIn* plugIn = nullptr;
};

/** A note-on (or any three-byte message) at a frame of the block. */
TlRtasMidiEvent makeMidiEvent (int frame, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

/** Two channels of numFrames samples of one value. */
Channels makeConstant (int numFrames, float value);

/** Two channels of numFrames samples of reproducible noise from -1 to 1. */
Channels makeNoise (int numFrames, int seed);

} // namespace tl::test
