/*
 * Implements the test host. RtasLibrary loads the plug-in with dlopen, looks up its four exports,
 * calls the open entry and asks for the routine table of interface version 1. Any failure is
 * recorded in error, and isLoaded is true only once that table is obtained. Each RtasInstance
 * holds a reference to the library's routine table and the plug-in pointer from newPlugIn, and
 * each of its methods forwards to one routine together with that pointer. The library object must
 * therefore outlive its instances. Free helpers build MIDI events and two-channel blocks.
 */
#include "tests/rtas/RtasHost.h"

#include <dlfcn.h>

#include <random>

namespace tl::test
{

RtasLibrary::RtasLibrary (const std::string& path)
{
    // RTLD_NOW resolves every symbol at load, so an unresolved symbol fails here rather than at
    // its first call. RTLD_LOCAL keeps the library's symbols out of the global namespace.
    library = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
    {
        // dlerror may return null, hence the fallback text.
        const char* reason = dlerror();
        error = "cannot open " + path + ": " + (reason != nullptr ? reason : "unknown reason");
        return;
    }

    // dlsym returns void*, so each entry is cast to its function type. A missing entry stays null.
    open = reinterpret_cast<TlRtasOpenFunction> (dlsym (library, "WinPlugInOpen"));
    close = reinterpret_cast<TlRtasCloseFunction> (dlsym (library, "WinPlugInClose"));
    newPlugIn = reinterpret_cast<TlRtasNewPlugInFunction> (dlsym (library, "NewPlugIn"));
    getRoutineDescriptor = reinterpret_cast<TlRtasGetRoutinesFunction> (dlsym (library, "_PI_GetRoutineDescriptor"));

    // Returning here leaves routines null, so isLoaded reports false and error gives the reason.
    if (open == nullptr || close == nullptr || newPlugIn == nullptr || getRoutineDescriptor == nullptr)
    {
        error = path + " lacks one of its four entries";
        return;
    }

    // The routine table is requested only after a successful open.
    if (open() != TL_RTAS_OK)
    {
        error = "WinPlugInOpen failed";
        return;
    }

    routines = getRoutineDescriptor (TL_RTAS_INTERFACE_VERSION);

    if (routines == nullptr)
        error = "no routines for interface version 1";
}

RtasLibrary::~RtasLibrary()
{
    // The close entry is called whenever both entries were found. Tests that call open and close
    // themselves keep the counts balanced, so this call matches the constructor's open.
    if (close != nullptr && open != nullptr)
        close();

    // Unloaded after close, so the library's code is still mapped while close runs.
    if (library != nullptr)
        dlclose (library);
}

//==============================================================================
RtasInstance::RtasInstance (const RtasLibrary& library)
    : routines (library.getRoutines()),
      plugIn (library.newPlugIn())
{
}

RtasInstance::~RtasInstance()
{
    // The instance is deleted through the same routine table that served it.
    routines.deletePlugIn (plugIn);
}

TlRtasDescription RtasInstance::describe() const
{
    // Zero-initialised, so any field the routine leaves unset reads as zero.
    TlRtasDescription description {};
    routines.describe (plugIn, &description);
    return description;
}

std::pair<int, int> RtasInstance::getViewSize() const
{
    int32_t width = 0, height = 0;
    // When the routine fails, the result is {0, 0} rather than whatever width and height hold.
    return routines.getViewSize (plugIn, &width, &height) == TL_RTAS_OK ? std::pair<int, int> (width, height)
                                                                        : std::pair<int, int> (0, 0);
}

int RtasInstance::openView (std::uintptr_t parentWindow)   { return routines.openView (plugIn, parentWindow); }
void RtasInstance::idleView()                               { routines.idleView (plugIn); }
void RtasInstance::closeView()                              { routines.closeView (plugIn); }

namespace
{
    template <typename Routine>
    std::string readText (Routine routine, TlRtasPlugIn* plugIn, int control)
    {
        // Zeroed so that the string read below stops at a NUL even if the routine writes nothing.
        char text[256] = {};
        const int result = routine (plugIn, control, text, (int32_t) sizeof (text));
        // A negative result becomes text. For example, -1 gives "<error -1>", which is what tests
        // expect for unknown controls.
        return result >= 0 ? std::string (text) : "<error " + std::to_string (result) + ">";
    }
}

std::string RtasInstance::getControlName (int control) const
{
    return readText (routines.getControlName, plugIn, control);
}

std::string RtasInstance::getValueText (int control) const
{
    return readText (routines.getControlValueText, plugIn, control);
}

float RtasInstance::getValue (int control) const
{
    return routines.getControlValue (plugIn, control);
}

int RtasInstance::setValue (int control, float value)
{
    return routines.setControlValue (plugIn, control, value);
}

std::vector<std::uint8_t> RtasInstance::getChunk() const
{
    // Size first: a null buffer with no room returns the length needed.
    const int size = routines.getChunk (plugIn, TL_RTAS_CODE ('j', 'u', 'c', 'e'), nullptr, 0);

    // A zero or negative result (an error code) gives an empty vector.
    if (size <= 0)
        return {};

    std::vector<std::uint8_t> chunk ((size_t) size);
    // The buffer is exactly the reported size, which is enough room for the routine to fill it.
    routines.getChunk (plugIn, TL_RTAS_CODE ('j', 'u', 'c', 'e'), chunk.data(), size);
    return chunk;
}

int RtasInstance::setChunk (const std::vector<std::uint8_t>& chunk, std::uint32_t chunkType)
{
    // The vector's own size is passed as the length, so extra bytes or a short chunk reach the
    // routine unchanged.
    return routines.setChunk (plugIn, chunkType, chunk.data(), (int32_t) chunk.size());
}

int RtasInstance::prepare (double sampleRate, int maxFramesPerBlock)
{
    return routines.prepare (plugIn, sampleRate, maxFramesPerBlock);
}

Channels RtasInstance::process (const Channels& input, const std::vector<TlRtasMidiEvent>& events,
                                const TlRtasTransport* transport, int* result)
{
    // The block length is taken from channel 0; Channels holds two channels of equal length.
    const auto numFrames = input[0].size();
    // Prefilled with -99 so that any sample the routine leaves unwritten stands out against real
    // output.
    Channels output (2, std::vector<float> (numFrames, -99.0f));
    const float* inputs[] = { input[0].data(), input[1].data() };
    float* outputs[] = { output[0].data(), output[1].data() };

    // Inputs and outputs are separate buffers here; in-place processing needs a direct call to the
    // routine.
    const int r = routines.process (plugIn, inputs, outputs, (int32_t) numFrames,
                                    events.data(), (int32_t) events.size(), transport);

    if (result != nullptr)
        *result = r;

    return output;
}

//==============================================================================
TlRtasMidiEvent makeMidiEvent (int frame, std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    // Three bytes of MIDI data at the given frame of the block.
    return { frame, 3, { status, data1, data2 } };
}

Channels makeConstant (int numFrames, float value)
{
    return Channels (2, std::vector<float> ((size_t) numFrames, value));
}

Channels makeNoise (int numFrames, int seed)
{
    // A fixed seed gives the same noise on every call with that seed, so outputs can be compared
    // between runs and between instances.
    std::mt19937 generator ((unsigned) seed);
    std::uniform_real_distribution<float> distribution (-1.0f, 1.0f);
    Channels channels (2, std::vector<float> ((size_t) numFrames));

    for (auto& channel : channels)
        for (auto& sample : channel)
            sample = distribution (generator);

    return channels;
}

} // namespace tl::test
