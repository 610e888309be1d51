/*
 * Loads a VST 2.4 plug-in library at run time and acts as a bare host for it. The constructor
 * finds the entry symbol and calls it with hostCallback. It then stores this object in the
 * returned effect's resvd2 and sends effOpen. Later requests go through dispatch or the effect's
 * own function pointers, and the destructor suspends if needed, sends effClose and unloads the
 * library. Calls from the plug-in land in the static hostCallback, which finds the owning instance
 * through resvd2 or, during the entry call, through a thread-local pointer; answerHost logs each
 * call under a mutex before answering it.
 */
#include "tests/platform/Vst2Loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tl::test
{

namespace
{
    using EntryFunction = Vst2::AEffect* (VSTCALLBACK*) (Vst2::audioMasterCallback);

    // The instance whose entry is running: the plug-in may call the host before it has handed its
    // effect over (with a null effect, or with one whose resvd2 does not point at us yet).
    thread_local Vst2Plugin* pluginBeingLoaded = nullptr;

    // Writes at most capacity - 1 characters into a buffer the plug-in supplies and always
    // terminates at the last byte; a null destination is skipped.
    void copyText (void* destination, const char* text, std::size_t capacity)
    {
        if (destination != nullptr)
        {
            std::strncpy (static_cast<char*> (destination), text, capacity - 1);
            // strncpy adds no terminator when the text fills the limit: with a capacity of 8 and a
            // 10-character text, seven characters are copied and this line terminates byte 7.
            static_cast<char*> (destination)[capacity - 1] = 0;
        }
    }
}

Vst2Plugin::Vst2Plugin (const std::string& libraryPath)
{
    // RTLD_NOW resolves every symbol now, so an unresolved one fails here rather than partway
    // through a call. RTLD_LOCAL keeps the plug-in's symbols from resolving other libraries'
    // lookups.
    library = dlopen (libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);

    if (library == nullptr)
    {
        // dlerror may return null, hence the fallback text.
        const char* reason = dlerror();
        error = "cannot open " + libraryPath + ": " + (reason != nullptr ? reason : "unknown reason");
        return;
    }

    auto entry = reinterpret_cast<EntryFunction> (dlsym (library, "VSTPluginMain"));

    // Some plug-ins export the same entry signature under the name main instead.
    if (entry == nullptr)
        entry = reinterpret_cast<EntryFunction> (dlsym (library, "main"));

    if (entry == nullptr)
    {
        error = libraryPath + " has no VSTPluginMain entry";
        return;
    }

    // The entry may call the host before resvd2 is set, so callbacks on this thread are routed
    // here for the call's duration. Clearing the pointer afterwards stops later untagged callbacks
    // from reaching this object.
    pluginBeingLoaded = this;
    auto* created = entry (&hostCallback);
    pluginBeingLoaded = nullptr;

    // The magic value rejects a returned pointer that does not describe an effect.
    if (created == nullptr || created->magic != Vst2::kEffectMagic)
    {
        error = "the entry of " + libraryPath + " returned no valid effect";
        return;
    }

    effect = created;
    // This must happen before effOpen. pluginBeingLoaded is already cleared, so callbacks during
    // effOpen can only find this object through resvd2.
    effect->resvd2 = reinterpret_cast<Vst2::VstIntPtr> (this);
    dispatch (Vst2::effOpen);
}

Vst2Plugin::~Vst2Plugin()
{
    // The effect is null after a failed load, and then nothing may be dispatched. effClose is the
    // last use of the effect; the library is closed only afterwards because the effect's code
    // lives in it.
    if (effect != nullptr)
    {
        if (resumed)
            suspend();

        dispatch (Vst2::effClose);
    }

    if (library != nullptr)
        dlclose (library);
}

//==============================================================================
Vst2::VstIntPtr Vst2Plugin::dispatch (Vst2::VstInt32 opcode, Vst2::VstInt32 index, Vst2::VstIntPtr value, void* ptr, float opt)
{
    // Requires isLoaded(): effect is dereferenced without a check.
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}

std::string Vst2Plugin::getText (Vst2::VstInt32 opcode, Vst2::VstInt32 index)
{
    // The buffer is zeroed, so an opcode that writes nothing yields an empty string.
    char buffer[256] = {};
    dispatch (opcode, index, 0, buffer);
    // This bounds the read even if the plug-in filled all 256 bytes.
    buffer[sizeof (buffer) - 1] = 0;
    return buffer;
}

Vst2::VstIntPtr Vst2Plugin::canDo (const std::string& capability)
{
    // The dispatcher's ptr is non-const; the string is owned by capability for the whole call.
    return dispatch (Vst2::effCanDo, 0, 0, const_cast<char*> (capability.c_str()));
}

float Vst2Plugin::getParameter (int index)
{
    return effect->getParameter (effect, index);
}

void Vst2Plugin::setParameter (int index, float value)
{
    effect->setParameter (effect, index, value);
}

std::vector<char> Vst2Plugin::getChunk (bool preset)
{
    void* data = nullptr;
    // The plug-in stores a pointer to its own bytes in data and returns their count. The bytes
    // stay the plug-in's, so they are copied out before returning.
    const auto size = dispatch (Vst2::effGetChunk, preset ? 1 : 0, 0, &data);

    // A null pointer or a size of zero or less gives an empty vector.
    if (data == nullptr || size <= 0)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    return { bytes, bytes + size };
}

void Vst2Plugin::setChunk (std::vector<char> data, bool preset)
{
    // data is taken by value, so the buffer outlives the call whatever the caller does; its size
    // travels in value.
    dispatch (Vst2::effSetChunk, preset ? 1 : 0, (Vst2::VstIntPtr) data.size(), data.data());
}

//==============================================================================
std::pair<int, int> Vst2Plugin::getEditorSize()
{
    Vst2::ERect* rect = nullptr;
    // The plug-in points rect at its own rectangle; for example, left 0 and right 400 give a width
    // of 400.
    dispatch (Vst2::effEditGetRect, 0, 0, &rect);

    if (rect == nullptr)
        return { 0, 0 };

    return { rect->right - rect->left, rect->bottom - rect->top };
}

bool Vst2Plugin::openEditor (std::uintptr_t parentWindow)
{
    // The window handle is passed as the pointer's value.
    return dispatch (Vst2::effEditOpen, 0, 0, reinterpret_cast<void*> (parentWindow)) != 0;
}

void Vst2Plugin::idleEditor()
{
    dispatch (Vst2::effEditIdle);
}

void Vst2Plugin::closeEditor()
{
    dispatch (Vst2::effEditClose);
}

//==============================================================================
void Vst2Plugin::resume (double newSampleRate, int newMaxBlockSize)
{
    // These values are stored so that answerHost can report them. Rate and block size are sent
    // before effMainsChanged 1, and effStartProcess comes last.
    sampleRate = newSampleRate;
    maxBlockSize = newMaxBlockSize;
    dispatch (Vst2::effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (Vst2::effSetBlockSize, 0, maxBlockSize);
    dispatch (Vst2::effMainsChanged, 0, 1);
    dispatch (Vst2::effStartProcess);
    // Lets the destructor know that it must suspend first.
    resumed = true;
}

void Vst2Plugin::suspend()
{
    // The reverse order of resume.
    dispatch (Vst2::effStopProcess);
    dispatch (Vst2::effMainsChanged, 0, 0);
    resumed = false;
}

void Vst2Plugin::addMidi (int deltaFrames, int status, int data1, int data2)
{
    // Zero-initialised so that the fields this method does not set are zero.
    Vst2::VstMidiEvent event {};
    event.type = Vst2::kVstMidiType;
    event.byteSize = (Vst2::VstInt32) sizeof (event);
    event.deltaFrames = deltaFrames;
    event.midiData[0] = (char) status;
    event.midiData[1] = (char) data1;
    event.midiData[2] = (char) data2;
    // sendQueuedMidi points into this vector, so it must not grow between that call and
    // processReplacing.
    queuedMidi.push_back (event);
}

void Vst2Plugin::sendQueuedMidi()
{
    // A VstEvents holds as many pointers as there are events, past its declared two.
    const auto pointersOffset = offsetof (Vst2::VstEvents, events);
    // For example, with an offset of 16 and 8-byte pointers, three events need 16 + 24 = 40 bytes;
    // with fewer events the struct's own size is the minimum.
    const auto bytes = std::max (sizeof (Vst2::VstEvents), pointersOffset + queuedMidi.size() * sizeof (Vst2::VstEvent*));
    // The size is rounded up to whole VstIntPtr elements (40 bytes → 5), which gives pointer
    // alignment, and the zero fill clears the reserved field.
    eventList.assign ((bytes + sizeof (Vst2::VstIntPtr) - 1) / sizeof (Vst2::VstIntPtr), 0);

    auto* events = reinterpret_cast<Vst2::VstEvents*> (eventList.data());
    auto** pointers = reinterpret_cast<Vst2::VstEvent**> (reinterpret_cast<char*> (eventList.data()) + pointersOffset);
    events->numEvents = (Vst2::VstInt32) queuedMidi.size();

    for (std::size_t i = 0; i < queuedMidi.size(); ++i)
        pointers[i] = reinterpret_cast<Vst2::VstEvent*> (&queuedMidi[i]);

    dispatch (Vst2::effProcessEvents, 0, 0, events);
}

std::vector<std::vector<float>> Vst2Plugin::process (const std::vector<std::vector<float>>& input)
{
    // The frame count is taken from the first channel; empty input means zero frames.
    const std::size_t numFrames = input.empty() ? 0 : input.front().size();
    // processReplacing takes non-const pointers, so it writes into a copy rather than into the
    // caller's input.
    std::vector<std::vector<float>> inputCopy (input);
    // One zeroed buffer of numFrames samples per output the effect declares.
    std::vector<std::vector<float>> output ((std::size_t) effect->numOutputs, std::vector<float> (numFrames, 0.0f));

    std::vector<float*> inputPointers, outputPointers;

    for (auto& channel : inputCopy)
        inputPointers.push_back (channel.data());

    for (auto& channel : output)
        outputPointers.push_back (channel.data());

    // The events go over before the block, so each deltaFrames falls inside the block about to be
    // processed.
    if (! queuedMidi.empty())
        sendQueuedMidi();

    effect->processReplacing (effect, inputPointers.data(), outputPointers.data(), (Vst2::VstInt32) numFrames);

    // The events stay valid until the block that follows them has been processed.
    queuedMidi.clear();
    return output;
}

//==============================================================================
std::vector<HostCall> Vst2Plugin::getHostCalls() const
{
    // A copy is returned under the lock, so the caller gets a snapshot while plug-in threads may
    // still append.
    const std::lock_guard<std::mutex> lock (hostCallsLock);
    return hostCalls;
}

bool Vst2Plugin::hasCalledHost (Vst2::VstInt32 opcode) const
{
    const std::lock_guard<std::mutex> lock (hostCallsLock);
    return std::any_of (hostCalls.begin(), hostCalls.end(), [opcode] (const HostCall& call) { return call.opcode == opcode; });
}

Vst2::VstIntPtr VSTCALLBACK Vst2Plugin::hostCallback (Vst2::AEffect* caller, Vst2::VstInt32 opcode, Vst2::VstInt32 index,
                                                      Vst2::VstIntPtr value, void* ptr, float opt)
{
    // A non-zero resvd2 names the tagged instance; otherwise only an entry call running on this
    // thread has set a fallback.
    auto* host = (caller != nullptr && caller->resvd2 != 0) ? reinterpret_cast<Vst2Plugin*> (caller->resvd2)
                                                            : pluginBeingLoaded;

    if (host == nullptr)
        return opcode == Vst2::audioMasterVersion ? kVstVersion : 0;

    return host->answerHost (opcode, index, value, ptr, opt);
}

Vst2::VstIntPtr Vst2Plugin::answerHost (Vst2::VstInt32 opcode, Vst2::VstInt32 index, Vst2::VstIntPtr value, void* ptr, float opt)
{
    {
        const std::lock_guard<std::mutex> lock (hostCallsLock);
        // Every call is recorded before it is answered, including unknown opcodes, which get 0.
        hostCalls.push_back ({ opcode, index, value, opt });
    }

    switch (opcode)
    {
        case Vst2::audioMasterVersion:                  return kVstVersion;
        // Returns the address of the member itself, so tests can change timeInfo between blocks
        // and the next request sees the change.
        case Vst2::audioMasterGetTime:                  return provideTimeInfo ? reinterpret_cast<Vst2::VstIntPtr> (&timeInfo) : 0;
        case Vst2::audioMasterGetCurrentProcessLevel:   return processLevel;
        // Truncated to an integer: 44100.0 becomes 44100.
        case Vst2::audioMasterGetSampleRate:            return (Vst2::VstIntPtr) sampleRate;
        case Vst2::audioMasterGetBlockSize:             return maxBlockSize;
        // The capacity is the maximum length plus one for the terminator.
        case Vst2::audioMasterGetVendorString:          copyText (ptr, "Tolvane", Vst2::kVstMaxVendorStrLen + 1); return 1;
        case Vst2::audioMasterGetProductString:         copyText (ptr, "Vst2 test loader", Vst2::kVstMaxProductStrLen + 1); return 1;
        case Vst2::audioMasterGetVendorVersion:         return 1;
        default:                                        return 0;
    }
}

} // namespace tl::test
