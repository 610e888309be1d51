// The exports of an RTAS plug-in library of ours: opening and closing the library (JUCE's
// start and shutdown), creating instances, and the table of routines that drive them.
#include "platform/rtas/RtasPlugInInstance.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace tl::rtas
{
namespace
{
    /*  JUCE runs from the first open until the last close, or until the last instance is deleted
        when the host deletes one after closing. Only the host's main thread gets here (never the
        audio thread), so a plain lock keeps the counts. */
    std::mutex libraryLock;
    // WinPlugInOpen calls not yet matched by a WinPlugInClose.
    int openCount = 0;
    // Instances made by NewPlugIn and not yet passed to deletePlugIn.
    int liveInstances = 0;
    bool juceRunning = false;

    // The caller holds libraryLock. JUCE stops only while it runs and there are neither opens nor
    // instances left; e.g. open, NewPlugIn, close leaves it running until that instance is
    // deleted.
    void shutDownWhenUnused()
    {
        if (juceRunning && openCount == 0 && liveInstances == 0)
        {
            juce::shutdownJuce_GUI();
            juceRunning = false;
        }
    }

    // The C handle is the instance itself.
    PlugInInstance* toInstance (TlRtasPlugIn* plugIn) noexcept   { return reinterpret_cast<PlugInInstance*> (plugIn); }
    // TlRtasPlugIn is never defined, so the handle can only be turned back into an instance by
    // toInstance.
    TlRtasPlugIn* toHandle (PlugInInstance* instance) noexcept   { return reinterpret_cast<TlRtasPlugIn*> (instance); }

    //==============================================================================
    void deletePlugIn (TlRtasPlugIn* plugIn)
    {
        if (plugIn == nullptr)
            return;

        // Deleting under the lock keeps JUCE running while the processor and view are torn down,
        // since no close can shut it down in the meantime.
        const std::lock_guard lock (libraryLock);
        delete toInstance (plugIn);
        --liveInstances;
        // Only after the count drops: the last instance deleted after the last close shuts JUCE
        // down here.
        shutDownWhenUnused();
    }

    int32_t describe (TlRtasPlugIn* plugIn, TlRtasDescription* description)
    {
        if (plugIn == nullptr || description == nullptr)
            return TL_RTAS_ERROR_BAD_ARGUMENT;

        toInstance (plugIn)->describe (*description);
        return TL_RTAS_OK;
    }

    int32_t prepare (TlRtasPlugIn* plugIn, double sampleRate, int32_t maxFramesPerBlock)
    {
        // Routines like this one check only the handle and pass the rest on to the instance, which
        // checks its own arguments.
        return plugIn != nullptr ? toInstance (plugIn)->prepare (sampleRate, maxFramesPerBlock) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    void release (TlRtasPlugIn* plugIn)
    {
        if (plugIn != nullptr)
            toInstance (plugIn)->release();
    }

    int32_t process (TlRtasPlugIn* plugIn, const float* const* inputs, float* const* outputs, int32_t numFrames,
                     const TlRtasMidiEvent* events, int32_t numEvents, const TlRtasTransport* transport)
    {
        return plugIn != nullptr ? toInstance (plugIn)->process (inputs, outputs, numFrames, events, numEvents, transport)
                                 : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    int32_t getControlName (TlRtasPlugIn* plugIn, int32_t control, char* text, int32_t capacity)
    {
        return plugIn != nullptr ? toInstance (plugIn)->getControlName (control, text, capacity) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    int32_t getControlValueText (TlRtasPlugIn* plugIn, int32_t control, char* text, int32_t capacity)
    {
        return plugIn != nullptr ? toInstance (plugIn)->getControlValueText (control, text, capacity) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    float getControlValue (TlRtasPlugIn* plugIn, int32_t control)
    {
        // A null handle reads 0, as an unknown control does.
        return plugIn != nullptr ? toInstance (plugIn)->getControlValue (control) : 0.0f;
    }

    int32_t setControlValue (TlRtasPlugIn* plugIn, int32_t control, float value)
    {
        return plugIn != nullptr ? toInstance (plugIn)->setControlValue (control, value) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    int32_t getChunk (TlRtasPlugIn* plugIn, uint32_t chunkType, void* chunk, int32_t capacity)
    {
        return plugIn != nullptr ? toInstance (plugIn)->getChunk (chunkType, chunk, capacity) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    int32_t setChunk (TlRtasPlugIn* plugIn, uint32_t chunkType, const void* chunk, int32_t size)
    {
        return plugIn != nullptr ? toInstance (plugIn)->setChunk (chunkType, chunk, size) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    int32_t getViewSize (TlRtasPlugIn* plugIn, int32_t* width, int32_t* height)
    {
        if (plugIn == nullptr || width == nullptr || height == nullptr)
            return TL_RTAS_ERROR_BAD_ARGUMENT;

        // Locals let the view's int sizes be written out as int32_t.
        int w = 0, h = 0;
        const int result = toInstance (plugIn)->getView().getSize (w, h);
        *width = w;
        *height = h;
        return result;
    }

    int32_t openView (TlRtasPlugIn* plugIn, uintptr_t parentWindow)
    {
        return plugIn != nullptr ? toInstance (plugIn)->getView().open (parentWindow) : TL_RTAS_ERROR_BAD_ARGUMENT;
    }

    void idleView (TlRtasPlugIn* plugIn)
    {
        if (plugIn != nullptr)
            toInstance (plugIn)->getView().idle();
    }

    void closeView (TlRtasPlugIn* plugIn)
    {
        if (plugIn != nullptr)
            toInstance (plugIn)->getView().close();
    }

    // Positional: the order must match the members of TlRtasRoutines, after its version and size
    // fields, which let a host check the table's layout and length.
    const TlRtasRoutines routines {
        TL_RTAS_INTERFACE_VERSION, (uint32_t) sizeof (TlRtasRoutines),
        deletePlugIn, describe, prepare, release, process,
        getControlName, getControlValueText, getControlValue, setControlValue,
        getChunk, setChunk,
        getViewSize, openView, idleView, closeView
    };
}
} // namespace tl::rtas

//==============================================================================
extern "C"
{

int32_t WinPlugInOpen (void)
{
    using namespace tl::rtas;
    const std::lock_guard lock (libraryLock);

    // Only the first open of a nesting starts JUCE, and not even then if it is still running
    // because an instance outlived the last close.
    if (openCount++ == 0 && ! juceRunning)
    {
        juce::initialiseJuce_GUI();
        juceRunning = true;
    }

    return TL_RTAS_OK;
}

void WinPlugInClose (void)
{
    using namespace tl::rtas;
    const std::lock_guard lock (libraryLock);

    // A close with nothing open is ignored, so the count never goes negative.
    if (openCount > 0)
    {
        --openCount;
        shutDownWhenUnused();
    }
}

TlRtasPlugIn* NewPlugIn (void)
{
    using namespace tl::rtas;
    const std::lock_guard lock (libraryLock);

    // Instances are only made while the library is open, so JUCE is already running when the
    // processor is created.
    if (openCount == 0)
        return nullptr;

    // Made under the lock, so a close on another thread cannot shut JUCE down between the open
    // check and the processor's construction.
    auto* instance = new PlugInInstance();
    ++liveInstances;
    return toHandle (instance);
}

const TlRtasRoutines* _PI_GetRoutineDescriptor (uint32_t interfaceVersion)
{
    // Any other version gets null, so a host built for another table layout never calls through a
    // mismatched table.
    return interfaceVersion == TL_RTAS_INTERFACE_VERSION ? &tl::rtas::routines : nullptr;
}

} // extern "C"
