// The layouts and values of our VST 2.4 declarations, checked against what 64-bit hosts and plug-ins
// expect on x86-64. Any drift stops the build here instead of crashing inside a host.
#include "platform/vst2/Vst2Interface.h"

#include <cstddef>
#include <type_traits>

namespace
{

// The value 2400 stands for protocol version 2.4, which hosts compare against.
static_assert (kVstVersion == 2400);
// VstIntPtr must match the pointer width, because dispatcher arguments and return values carry
// pointers through it.
static_assert (sizeof (Vst2::VstInt16) == 2 && sizeof (Vst2::VstInt32) == 4 && sizeof (Vst2::VstIntPtr) == sizeof (void*));
static_assert (Vst2::kEffectMagic == 0x56737450, "'VstP'");

#if defined (__x86_64__)

using Vst2::AEffect;
// On x86-64, pointers take 8 bytes, so the function pointers from offset 8 to 32 follow the 4-byte
// magic after 4 bytes of padding.
static_assert (sizeof (AEffect) == 192);
static_assert (offsetof (AEffect, magic) == 0);
static_assert (offsetof (AEffect, dispatcher) == 8);
static_assert (offsetof (AEffect, process) == 16);
static_assert (offsetof (AEffect, setParameter) == 24);
static_assert (offsetof (AEffect, getParameter) == 32);
static_assert (offsetof (AEffect, numPrograms) == 40);
static_assert (offsetof (AEffect, numParams) == 44);
static_assert (offsetof (AEffect, numInputs) == 48);
static_assert (offsetof (AEffect, numOutputs) == 52);
// flags sits at 56 and resvd1 at 64, so the 4 bytes in between are padding before the
// pointer-sized field.
static_assert (offsetof (AEffect, flags) == 56);
static_assert (offsetof (AEffect, resvd1) == 64);
static_assert (offsetof (AEffect, resvd2) == 72);
static_assert (offsetof (AEffect, initialDelay) == 80);
// ioRatio at 92 requires the 12 bytes from offset 80 to keep their declared fields and widths.
static_assert (offsetof (AEffect, ioRatio) == 92);
static_assert (offsetof (AEffect, object) == 96);
static_assert (offsetof (AEffect, user) == 104);
static_assert (offsetof (AEffect, uniqueID) == 112);
static_assert (offsetof (AEffect, version) == 116);
static_assert (offsetof (AEffect, processReplacing) == 120);
static_assert (offsetof (AEffect, processDoubleReplacing) == 128);
// future runs from 136 to the end of the 192-byte struct, covering 56 bytes.
static_assert (offsetof (AEffect, future) == 136);

using Vst2::VstEvents;
// VstEvent and VstMidiEvent have the same 32-byte size, because entries of an event list are read
// as either type.
static_assert (sizeof (Vst2::VstEvent) == 32);
static_assert (sizeof (VstEvents) == 32);
static_assert (offsetof (VstEvents, reserved) == 8);
// The event pointers start at 16, after a 4-byte count, 4 bytes of padding and the pointer-sized
// reserved field at 8.
static_assert (offsetof (VstEvents, events) == 16);

using Vst2::VstMidiEvent;
static_assert (sizeof (VstMidiEvent) == 32);
static_assert (offsetof (VstMidiEvent, deltaFrames) == 8);
static_assert (offsetof (VstMidiEvent, noteLength) == 16);
// midiData takes 4 bytes from offset 24, so detune and noteOffVelocity are single bytes at 28 and
// 29.
static_assert (offsetof (VstMidiEvent, midiData) == 24);
static_assert (offsetof (VstMidiEvent, detune) == 28);
static_assert (offsetof (VstMidiEvent, noteOffVelocity) == 29);

using Vst2::VstMidiSysexEvent;
static_assert (sizeof (VstMidiSysexEvent) == 48);
// dumpBytes is 4 bytes, so resvd1 at 24 is pointer-aligned and sysexDump follows at 32.
static_assert (offsetof (VstMidiSysexEvent, dumpBytes) == 16);
static_assert (offsetof (VstMidiSysexEvent, resvd1) == 24);
static_assert (offsetof (VstMidiSysexEvent, sysexDump) == 32);
static_assert (offsetof (VstMidiSysexEvent, resvd2) == 40);

using Vst2::VstTimeInfo;
// Eight doubles fill offsets 0 to 63, and 32-bit integers follow from 64 up to flags at 84, giving
// 88 bytes.
static_assert (sizeof (VstTimeInfo) == 88);
static_assert (offsetof (VstTimeInfo, samplePos) == 0);
static_assert (offsetof (VstTimeInfo, sampleRate) == 8);
static_assert (offsetof (VstTimeInfo, nanoSeconds) == 16);
static_assert (offsetof (VstTimeInfo, ppqPos) == 24);
static_assert (offsetof (VstTimeInfo, tempo) == 32);
static_assert (offsetof (VstTimeInfo, barStartPos) == 40);
static_assert (offsetof (VstTimeInfo, cycleStartPos) == 48);
static_assert (offsetof (VstTimeInfo, cycleEndPos) == 56);
static_assert (offsetof (VstTimeInfo, timeSigNumerator) == 64);
static_assert (offsetof (VstTimeInfo, timeSigDenominator) == 68);
static_assert (offsetof (VstTimeInfo, smpteOffset) == 72);
static_assert (offsetof (VstTimeInfo, smpteFrameRate) == 76);
static_assert (offsetof (VstTimeInfo, samplesToNextClock) == 80);
static_assert (offsetof (VstTimeInfo, flags) == 84);

// A float in a double's place keeps every offset above (padding) but not the meaning.
template <typename... Fields>
constexpr bool allDouble = (std::is_same_v<Fields, double> && ...);
static_assert (allDouble<decltype (VstTimeInfo::samplePos), decltype (VstTimeInfo::sampleRate), decltype (VstTimeInfo::nanoSeconds),
                         decltype (VstTimeInfo::ppqPos), decltype (VstTimeInfo::tempo), decltype (VstTimeInfo::barStartPos),
                         decltype (VstTimeInfo::cycleStartPos), decltype (VstTimeInfo::cycleEndPos)>);

using Vst2::VstPinProperties;
static_assert (sizeof (VstPinProperties) == 128);
// The first 64 bytes precede flags, and shortLabel starts at 72.
static_assert (offsetof (VstPinProperties, flags) == 64);
static_assert (offsetof (VstPinProperties, arrangementType) == 68);
static_assert (offsetof (VstPinProperties, shortLabel) == 72);

using Vst2::VstSpeakerArrangement;
static_assert (sizeof (Vst2::VstSpeakerProperties) == 112);
static_assert (offsetof (Vst2::VstSpeakerProperties, name) == 16);
static_assert (offsetof (Vst2::VstSpeakerProperties, type) == 80);
// 904 = 8 + 8 * 112, so the arrangement holds room for eight speaker records after its 8-byte
// header.
static_assert (sizeof (VstSpeakerArrangement) == 904);
static_assert (offsetof (VstSpeakerArrangement, speakers) == 8);

// Eight bytes for the rectangle's four coordinates, two bytes each.
static_assert (sizeof (Vst2::ERect) == 8);

#endif

// Values that never show in a layout but break a host just as surely when wrong: every opcode
// JUCE's wrapper answers or sends, and the flags it reads or sets.
struct Value
{
    int declared;
    int expected;
};

// The function is constexpr, so the static_assert lines run it at compile time. It stops at the
// first mismatch, and an empty table passes.
constexpr bool allMatch (const Value* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (values[i].declared != values[i].expected)
            return false;

    return true;
}

// The count is computed with sizeof on the array, so the macro works only on real arrays, not on
// pointers.
#define TL_ALL_MATCH(values) allMatch (values, (int) (sizeof (values) / sizeof (values[0])))

// Listed are the request numbers a host sends to the plug-in. Numbers not listed are not checked.
constexpr Value pluginOpcodes[] = {
    { Vst2::effOpen, 0 }, { Vst2::effClose, 1 }, { Vst2::effSetProgram, 2 }, { Vst2::effGetProgram, 3 },
    { Vst2::effSetProgramName, 4 }, { Vst2::effGetProgramName, 5 }, { Vst2::effGetParamLabel, 6 },
    { Vst2::effGetParamDisplay, 7 }, { Vst2::effGetParamName, 8 }, { Vst2::effSetSampleRate, 10 },
    { Vst2::effSetBlockSize, 11 }, { Vst2::effMainsChanged, 12 }, { Vst2::effEditGetRect, 13 },
    { Vst2::effEditOpen, 14 }, { Vst2::effEditClose, 15 }, { Vst2::effEditIdle, 19 }, { Vst2::effEditTop, 20 },
    { Vst2::effIdentify, 22 }, { Vst2::effGetChunk, 23 }, { Vst2::effSetChunk, 24 }, { Vst2::effProcessEvents, 25 },
    { Vst2::effCanBeAutomated, 26 }, { Vst2::effString2Parameter, 27 }, { Vst2::effGetProgramNameIndexed, 29 },
    { Vst2::effConnectInput, 31 }, { Vst2::effConnectOutput, 32 }, { Vst2::effGetInputProperties, 33 },
    { Vst2::effGetOutputProperties, 34 }, { Vst2::effGetPlugCategory, 35 }, { Vst2::effSetSpeakerArrangement, 42 },
    { Vst2::effSetBypass, 44 }, { Vst2::effGetEffectName, 45 }, { Vst2::effGetVendorString, 47 },
    { Vst2::effGetProductString, 48 }, { Vst2::effGetVendorVersion, 49 }, { Vst2::effVendorSpecific, 50 },
    { Vst2::effCanDo, 51 }, { Vst2::effGetTailSize, 52 }, { Vst2::effIdle, 53 }, { Vst2::effKeysRequired, 57 },
    { Vst2::effGetVstVersion, 58 }, { Vst2::effGetCurrentMidiProgram, 63 }, { Vst2::effGetSpeakerArrangement, 69 },
    { Vst2::effShellGetNextPlugin, 70 }, { Vst2::effStartProcess, 71 }, { Vst2::effStopProcess, 72 },
    { Vst2::effSetTotalSampleToProcess, 73 }, { Vst2::effSetProcessPrecision, 77 },
    { Vst2::effGetNumMidiInputChannels, 78 }, { Vst2::effGetNumMidiOutputChannels, 79 },
};
static_assert (TL_ALL_MATCH (pluginOpcodes));

// Listed are the numbers the plug-in sends back through the host callback.
constexpr Value hostOpcodes[] = {
    { Vst2::audioMasterAutomate, 0 }, { Vst2::audioMasterVersion, 1 }, { Vst2::audioMasterCurrentId, 2 },
    { Vst2::audioMasterIdle, 3 }, { Vst2::audioMasterPinConnected, 4 }, { Vst2::audioMasterWantMidi, 6 },
    { Vst2::audioMasterGetTime, 7 }, { Vst2::audioMasterProcessEvents, 8 }, { Vst2::audioMasterTempoAt, 10 },
    { Vst2::audioMasterIOChanged, 13 }, { Vst2::audioMasterNeedIdle, 14 }, { Vst2::audioMasterSizeWindow, 15 },
    { Vst2::audioMasterGetSampleRate, 16 }, { Vst2::audioMasterGetBlockSize, 17 },
    { Vst2::audioMasterGetCurrentProcessLevel, 23 }, { Vst2::audioMasterGetAutomationState, 24 },
    { Vst2::audioMasterGetVendorString, 32 }, { Vst2::audioMasterGetProductString, 33 },
    { Vst2::audioMasterGetVendorVersion, 34 }, { Vst2::audioMasterVendorSpecific, 35 }, { Vst2::audioMasterCanDo, 37 },
    { Vst2::audioMasterGetLanguage, 38 }, { Vst2::audioMasterGetDirectory, 41 }, { Vst2::audioMasterUpdateDisplay, 42 },
    { Vst2::audioMasterBeginEdit, 43 }, { Vst2::audioMasterEndEdit, 44 },
};
static_assert (TL_ALL_MATCH (hostOpcodes));

// Plug-in, transport and pin flags reuse the same bit values, so they share one table, where only
// each name's own value is compared.
constexpr Value flags[] = {
    { Vst2::effFlagsHasEditor, 1 }, { Vst2::effFlagsCanReplacing, 16 }, { Vst2::effFlagsProgramChunks, 32 },
    { Vst2::effFlagsIsSynth, 256 }, { Vst2::effFlagsNoSoundInStop, 512 }, { Vst2::effFlagsCanDoubleReplacing, 4096 },
    { Vst2::kVstTransportChanged, 1 }, { Vst2::kVstTransportPlaying, 2 }, { Vst2::kVstTransportCycleActive, 4 },
    { Vst2::kVstTransportRecording, 8 }, { Vst2::kVstAutomationWriting, 64 }, { Vst2::kVstAutomationReading, 128 },
    { Vst2::kVstNanosValid, 256 }, { Vst2::kVstPpqPosValid, 512 }, { Vst2::kVstTempoValid, 1024 },
    { Vst2::kVstBarsValid, 2048 }, { Vst2::kVstCyclePosValid, 4096 }, { Vst2::kVstTimeSigValid, 8192 },
    { Vst2::kVstSmpteValid, 16384 }, { Vst2::kVstClockValid, 32768 },
    { Vst2::kVstPinIsActive, 1 }, { Vst2::kVstPinIsStereo, 2 }, { Vst2::kVstPinUseSpeaker, 4 },
};
static_assert (TL_ALL_MATCH (flags));

// Some of these values are negative, such as the user-defined and empty speaker arrangements, and
// the comparison treats them as signed.
constexpr Value enumerations[] = {
    { Vst2::kVstMidiType, 1 }, { Vst2::kVstSysExType, 6 }, { Vst2::kVstProcessLevelOffline, 4 },
    { Vst2::kVstProcessPrecision64, 1 }, { Vst2::kPlugCategEffect, 1 }, { Vst2::kPlugCategSynth, 2 },
    { Vst2::kPlugCategShell, 10 }, { Vst2::kPlugCategGenerator, 11 }, { Vst2::kSpeakerArrUserDefined, -2 },
    { Vst2::kSpeakerArrEmpty, -1 }, { Vst2::kSpeakerArrMono, 0 }, { Vst2::kSpeakerArrStereo, 1 },
    { Vst2::kSpeakerArr51, 15 }, { Vst2::kSpeakerArr102, 28 }, { Vst2::kSpeakerL, 1 }, { Vst2::kSpeakerR, 2 },
    { Vst2::kSpeakerLfe2, 19 }, { Vst2::kVstSmpte24fps, 0 }, { Vst2::kVstSmpte30dfps, 5 }, { Vst2::kVstSmpte239fps, 10 },
    { Vst2::kVstSmpte60fps, 13 }, { Vst2::kVstMaxProgNameLen, 24 }, { Vst2::kVstMaxLabelLen, 64 },
    { Vst2::kVstMaxShortLabelLen, 8 }, { Vst2::kVstMaxVendorStrLen, 64 }, { Vst2::kVstMaxProductStrLen, 64 },
};
// A single wrong value in the table fails the build, and the message names the table.
static_assert (TL_ALL_MATCH (enumerations));

// JUCE initialises a rectangle as { top, left, bottom, right }.
static_assert (Vst2::ERect { 1, 2, 3, 4 }.left == 2 && Vst2::ERect { 1, 2, 3, 4 }.right == 4);

} // namespace
