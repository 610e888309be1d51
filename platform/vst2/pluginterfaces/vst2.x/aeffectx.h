// Our own declarations of the VST 2.4 binary interface, written from the values and layouts hosts and plug-ins exchange.
// This part: the 2.x extensions: events and MIDI, time info, pins and speakers, categories and the extended opcodes.

// Same rules as aeffect.h, which must come first: nothing is included here, and the offsets in the
// comments are those of 64-bit Linux.

#ifndef TL_VST2_AEFFECTX_H
#define TL_VST2_AEFFECTX_H

#pragma pack(push, 8)

//==============================================================================
/** Lengths of the 2.x text buffers, without the terminating zero. */
enum Vst2StringConstants
{
    kVstMaxNameLen       = 64,
    kVstMaxLabelLen      = 64,
    kVstMaxShortLabelLen = 8,
    kVstMaxCategLabelLen = 24,
    kVstMaxFileNameLen   = 100
};

//==============================================================================
// Events: the host sends them before processing (effProcessEvents), the plug-in sends its own
// back (audioMasterProcessEvents). Every event starts with the same four fields.

enum VstEventTypes
{
    kVstMidiType      = 1,
    kVstAudioType     = 2,  // (2.3 and older)
    kVstVideoType     = 3,  // (2.3 and older)
    kVstParameterType = 4,  // (2.3 and older)
    kVstTriggerType   = 5,  // (2.3 and older)
    kVstSysExType     = 6
};

/** Any event; its type tells which structure it really is. */
struct VstEvent
{
    VstInt32 type;          //  0: VstEventTypes
    VstInt32 byteSize;      //  4: size of the whole structure
    VstInt32 deltaFrames;   //  8: frame offset into the next processed block
    VstInt32 flags;         // 12
    char data[16];          // 16: depends on the type; the structure ends at 32
};

/** A list of events handed over in one call; the list really holds numEvents pointers. */
struct VstEvents
{
    VstInt32 numEvents;     //  0
    VstIntPtr reserved;     //  8: zero
    VstEvent* events[2];    // 16: numEvents pointers follow here
};

enum VstMidiEventFlags
{
    kVstMidiEventIsRealtime = 1 << 0    // played live rather than from a sequence
};

/** A short MIDI message (up to three bytes). */
struct VstMidiEvent
{
    VstInt32 type;              //  0: kVstMidiType
    VstInt32 byteSize;          //  4: sizeof (VstMidiEvent)
    VstInt32 deltaFrames;       //  8
    VstInt32 flags;             // 12: VstMidiEventFlags
    VstInt32 noteLength;        // 16: in frames, 0 if unknown
    VstInt32 noteOffset;        // 20: frames into the note where playback starts
    char midiData[4];           // 24: status and two data bytes; the fourth is zero
    char detune;                // 28: cents, -64..63
    char noteOffVelocity;       // 29
    char reserved1;             // 30
    char reserved2;             // 31: the structure ends at 32
};

/** A system-exclusive message of any length. */
struct VstMidiSysexEvent
{
    VstInt32 type;              //  0: kVstSysExType
    VstInt32 byteSize;          //  4: sizeof (VstMidiSysexEvent)
    VstInt32 deltaFrames;       //  8
    VstInt32 flags;             // 12: zero
    VstInt32 dumpBytes;         // 16: bytes in sysexDump
    VstIntPtr resvd1;           // 24: zero
    char* sysexDump;            // 32
    VstIntPtr resvd2;           // 40: zero; the structure ends at 48
};

//==============================================================================
// Time: the host's answer to audioMasterGetTime. Only the fields whose flag is set are valid,
// apart from samplePos and sampleRate, which always are.

/** Bits of VstTimeInfo::flags. */
enum VstTimeInfoFlags
{
    kVstTransportChanged     = 1 << 0,  // play, cycle or record state changed since the last call
    kVstTransportPlaying     = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording   = 1 << 3,
    kVstAutomationWriting    = 1 << 6,
    kVstAutomationReading    = 1 << 7,
    kVstNanosValid           = 1 << 8,
    kVstPpqPosValid          = 1 << 9,
    kVstTempoValid           = 1 << 10,
    kVstBarsValid            = 1 << 11,
    kVstCyclePosValid        = 1 << 12,
    kVstTimeSigValid         = 1 << 13,
    kVstSmpteValid           = 1 << 14,
    kVstClockValid           = 1 << 15
};

/** Values of VstTimeInfo::smpteFrameRate. */
enum VstSmpteFrameRate
{
    kVstSmpte24fps    = 0,
    kVstSmpte25fps    = 1,
    kVstSmpte2997fps  = 2,
    kVstSmpte30fps    = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps   = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps   = 10,
    kVstSmpte249fps   = 11,
    kVstSmpte599fps   = 12,
    kVstSmpte60fps    = 13
};

struct VstTimeInfo
{
    double samplePos;               //  0: frames since the start of the song
    double sampleRate;              //  8: Hz
    double nanoSeconds;             // 16: system time
    double ppqPos;                  // 24: quarter notes since the start of the song
    double tempo;                   // 32: quarter notes per minute
    double barStartPos;             // 40: ppqPos of the last bar's start
    double cycleStartPos;           // 48: ppq
    double cycleEndPos;             // 56: ppq
    VstInt32 timeSigNumerator;      // 64
    VstInt32 timeSigDenominator;    // 68
    VstInt32 smpteOffset;           // 72: in 1/80 of a frame
    VstInt32 smpteFrameRate;        // 76: VstSmpteFrameRate
    VstInt32 samplesToNextClock;    // 80: to the next MIDI clock (24 per quarter note)
    VstInt32 flags;                 // 84: VstTimeInfoFlags; the structure ends at 88
};

/** The host's answers to audioMasterGetCurrentProcessLevel. */
enum VstProcessLevels
{
    kVstProcessLevelUnknown  = 0,
    kVstProcessLevelUser     = 1,   // the user-interface thread
    kVstProcessLevelRealtime = 2,   // the audio thread
    kVstProcessLevelPrefetch = 3,   // ahead of time, on a worker thread
    kVstProcessLevelOffline  = 4    // rendering, not in real time
};

/** The host's answers to audioMasterGetAutomationState. */
enum VstAutomationStates
{
    kVstAutomationUnsupported = 0,
    kVstAutomationOff         = 1,
    kVstAutomationRead        = 2,
    kVstAutomationWrite       = 3,
    kVstAutomationReadWrite   = 4
};

/** Values for effSetProcessPrecision. */
enum VstProcessPrecision
{
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1
};

//==============================================================================
// Pins and speakers.

enum VstPinPropertiesFlags
{
    kVstPinIsActive   = 1 << 0,
    kVstPinIsStereo   = 1 << 1,     // the first of a stereo pair
    kVstPinUseSpeaker = 1 << 2      // arrangementType is valid
};

/** One input or output channel, filled by effGetInputProperties / effGetOutputProperties. */
struct VstPinProperties
{
    char label[kVstMaxLabelLen];            //   0
    VstInt32 flags;                         //  64: VstPinPropertiesFlags
    VstInt32 arrangementType;               //  68: VstSpeakerArrangementType
    char shortLabel[kVstMaxShortLabelLen];  //  72
    char future[48];                        //  80: the structure ends at 128
};

/** Values of VstSpeakerProperties::type. */
enum VstSpeakerType
{
    kSpeakerUndefined = 0x7fffffff,
    kSpeakerM    = 0,       // mono
    kSpeakerL    = 1,
    kSpeakerR    = 2,
    kSpeakerC    = 3,
    kSpeakerLfe  = 4,
    kSpeakerLs   = 5,
    kSpeakerRs   = 6,
    kSpeakerLc   = 7,
    kSpeakerRc   = 8,
    kSpeakerS    = 9,       // surround
    kSpeakerCs   = kSpeakerS,
    kSpeakerSl   = 10,
    kSpeakerSr   = 11,
    kSpeakerTm   = 12,
    kSpeakerTfl  = 13,
    kSpeakerTfc  = 14,
    kSpeakerTfr  = 15,
    kSpeakerTrl  = 16,
    kSpeakerTrc  = 17,
    kSpeakerTrr  = 18,
    kSpeakerLfe2 = 19
};

/** Values of VstSpeakerArrangement::type and VstPinProperties::arrangementType. */
enum VstSpeakerArrangementType
{
    kSpeakerArrUserDefined     = -2,
    kSpeakerArrEmpty           = -1,
    kSpeakerArrMono            = 0,
    kSpeakerArrStereo          = 1,
    kSpeakerArrStereoSurround  = 2,
    kSpeakerArrStereoCenter    = 3,
    kSpeakerArrStereoSide      = 4,
    kSpeakerArrStereoCLfe      = 5,
    kSpeakerArr30Cine          = 6,
    kSpeakerArr30Music         = 7,
    kSpeakerArr31Cine          = 8,
    kSpeakerArr31Music         = 9,
    kSpeakerArr40Cine          = 10,
    kSpeakerArr40Music         = 11,
    kSpeakerArr41Cine          = 12,
    kSpeakerArr41Music         = 13,
    kSpeakerArr50              = 14,
    kSpeakerArr51              = 15,
    kSpeakerArr60Cine          = 16,
    kSpeakerArr60Music         = 17,
    kSpeakerArr61Cine          = 18,
    kSpeakerArr61Music         = 19,
    kSpeakerArr70Cine          = 20,
    kSpeakerArr70Music         = 21,
    kSpeakerArr71Cine          = 22,
    kSpeakerArr71Music         = 23,
    kSpeakerArr80Cine          = 24,
    kSpeakerArr80Music         = 25,
    kSpeakerArr81Cine          = 26,
    kSpeakerArr81Music         = 27,
    kSpeakerArr102             = 28,
    kNumSpeakerArr             = 29
};

struct VstSpeakerProperties
{
    float azimuth;                  //   0: radians, -pi..pi
    float elevation;                //   4: radians, -pi/2..pi/2
    float radius;                   //   8: metres
    float reserved;                 //  12: zero
    char name[kVstMaxNameLen];      //  16
    VstInt32 type;                  //  80: VstSpeakerType
    char future[28];                //  84: the structure ends at 112
};

/** A channel layout; arrangements of more than eight channels are allocated longer. */
struct VstSpeakerArrangement
{
    VstInt32 type;                          //  0: VstSpeakerArrangementType
    VstInt32 numChannels;                   //  4
    VstSpeakerProperties speakers[8];       //  8: numChannels entries; the structure ends at 904
};

//==============================================================================
/** The plug-in's answers to effGetPlugCategory. */
enum VstPlugCategory
{
    kPlugCategUnknown        = 0,
    kPlugCategEffect         = 1,
    kPlugCategSynth          = 2,
    kPlugCategAnalysis       = 3,
    kPlugCategMastering      = 4,
    kPlugCategSpacializer    = 5,
    kPlugCategRoomFx         = 6,
    kPlugSurroundFx          = 7,
    kPlugCategRestoration    = 8,
    kPlugCategOfflineProcess = 9,
    kPlugCategShell          = 10,  // a library holding several plug-ins (effShellGetNextPlugin)
    kPlugCategGenerator      = 11,
    kPlugCategMaxCount       = 12
};

/** The 2.x opcodes the host passes to the plug-in's dispatcher, following the core ones. */
enum AEffectXOpcodes
{
    effProcessEvents            = 25,   // ptr: VstEvents* for the next processed block
    effCanBeAutomated           = 26,   // index: parameter; result 1 if it can
    effString2Parameter         = 27,   // index: parameter, ptr: text to parse into its value
    effGetNumProgramCategories  = 28,   // (2.3 and older)
    effGetProgramNameIndexed    = 29,   // index: program, ptr: buffer for its name; result 1 if done
    effCopyProgram              = 30,   // (2.3 and older)
    effConnectInput             = 31,   // (2.3 and older) index: pin, value: connected
    effConnectOutput            = 32,   // (2.3 and older) index: pin, value: connected
    effGetInputProperties       = 33,   // index: pin, ptr: VstPinProperties*; result 1 if filled
    effGetOutputProperties      = 34,   // index: pin, ptr: VstPinProperties*; result 1 if filled
    effGetPlugCategory          = 35,   // result: VstPlugCategory
    effGetCurrentPosition       = 36,   // (2.3 and older)
    effGetDestinationBuffer     = 37,   // (2.3 and older)
    effOfflineNotify            = 38,
    effOfflinePrepare           = 39,
    effOfflineRun               = 40,
    effProcessVarIo             = 41,
    effSetSpeakerArrangement    = 42,   // value: input VstSpeakerArrangement*, ptr: output one
    effSetBlockSizeAndSampleRate = 43,  // (2.3 and older)
    effSetBypass                = 44,   // value: 1 bypassed
    effGetEffectName            = 45,   // ptr: buffer of kVstMaxEffectNameLen + 1
    effGetErrorText             = 46,   // (2.3 and older)
    effGetVendorString          = 47,   // ptr: buffer of kVstMaxVendorStrLen + 1
    effGetProductString         = 48,   // ptr: buffer of kVstMaxProductStrLen + 1
    effGetVendorVersion         = 49,   // result: the plug-in's version
    effVendorSpecific           = 50,   // meaning agreed between a host and a plug-in
    effCanDo                    = 51,   // ptr: capability text; result 1 yes, -1 no, 0 unknown
    effGetTailSize              = 52,   // result: frames of output after the input stops
    effIdle                     = 53,   // (2.3 and older)
    effGetIcon                  = 54,   // (2.3 and older)
    effSetViewPosition          = 55,   // (2.3 and older)
    effGetParameterProperties   = 56,
    effKeysRequired             = 57,   // (2.3 and older) result 1 if the window needs the keyboard
    effGetVstVersion            = 58,   // result: kVstVersion
    effEditKeyDown              = 59,
    effEditKeyUp                = 60,
    effSetEditKnobMode          = 61,
    effGetMidiProgramName       = 62,
    effGetCurrentMidiProgram    = 63,
    effGetMidiProgramCategory   = 64,
    effHasMidiProgramsChanged   = 65,
    effGetMidiKeyName           = 66,
    effBeginSetProgram          = 67,
    effEndSetProgram            = 68,
    effGetSpeakerArrangement    = 69,   // value: VstSpeakerArrangement** input, ptr: ** output
    effShellGetNextPlugin       = 70,   // ptr: buffer for the name; result: unique ID, 0 at the end
    effStartProcess             = 71,
    effStopProcess              = 72,
    effSetTotalSampleToProcess  = 73,   // value: frames of the coming offline pass
    effSetPanLaw                = 74,
    effBeginLoadBank            = 75,
    effBeginLoadProgram         = 76,
    effSetProcessPrecision      = 77,   // value: VstProcessPrecision
    effGetNumMidiInputChannels  = 78,
    effGetNumMidiOutputChannels = 79
};

/** The 2.x opcodes the plug-in passes to the host's callback, following the core ones. */
enum AudioMasterOpcodesX
{
    audioMasterWantMidi                     = 6,    // (2.3 and older) the plug-in wants MIDI events
    audioMasterGetTime                      = 7,    // value: wanted VstTimeInfoFlags; result: VstTimeInfo* or 0
    audioMasterProcessEvents                = 8,    // ptr: VstEvents* sent by the plug-in
    audioMasterSetTime                      = 9,    // (2.3 and older)
    audioMasterTempoAt                      = 10,   // (2.3 and older)
    audioMasterGetNumAutomatableParameters  = 11,   // (2.3 and older)
    audioMasterGetParameterQuantization     = 12,   // (2.3 and older)
    audioMasterIOChanged                    = 13,   // inputs, outputs or latency changed
    audioMasterNeedIdle                     = 14,   // (2.3 and older)
    audioMasterSizeWindow                   = 15,   // index: width, value: height
    audioMasterGetSampleRate                = 16,
    audioMasterGetBlockSize                 = 17,
    audioMasterGetInputLatency              = 18,
    audioMasterGetOutputLatency             = 19,
    audioMasterGetPreviousPlug              = 20,   // (2.3 and older)
    audioMasterGetNextPlug                  = 21,   // (2.3 and older)
    audioMasterWillReplaceOrAccumulate      = 22,   // (2.3 and older)
    audioMasterGetCurrentProcessLevel       = 23,   // result: VstProcessLevels
    audioMasterGetAutomationState           = 24,   // result: VstAutomationStates
    audioMasterOfflineStart                 = 25,
    audioMasterOfflineRead                  = 26,
    audioMasterOfflineWrite                 = 27,
    audioMasterOfflineGetCurrentPass        = 28,
    audioMasterOfflineGetCurrentMetaPass    = 29,
    audioMasterSetOutputSampleRate          = 30,   // (2.3 and older)
    audioMasterGetOutputSpeakerArrangement  = 31,   // (2.3 and older)
    audioMasterGetVendorString              = 32,   // ptr: buffer of kVstMaxVendorStrLen + 1
    audioMasterGetProductString             = 33,   // ptr: buffer of kVstMaxProductStrLen + 1
    audioMasterGetVendorVersion             = 34,
    audioMasterVendorSpecific               = 35,
    audioMasterSetIcon                      = 36,   // (2.3 and older)
    audioMasterCanDo                        = 37,   // ptr: capability text; result 1 yes, -1 no, 0 unknown
    audioMasterGetLanguage                  = 38,
    audioMasterOpenWindow                   = 39,   // (2.3 and older)
    audioMasterCloseWindow                  = 40,   // (2.3 and older)
    audioMasterGetDirectory                 = 41,   // result: the plug-in's folder
    audioMasterUpdateDisplay                = 42,   // names, programs or parameters changed
    audioMasterBeginEdit                    = 43,   // index: parameter; the user started a gesture
    audioMasterEndEdit                      = 44,   // index: parameter; the gesture ended
    audioMasterOpenFileSelector             = 45,
    audioMasterCloseFileSelector            = 46,
    audioMasterEditFile                     = 47,   // (2.3 and older)
    audioMasterGetChunkFile                 = 48,   // (2.3 and older)
    audioMasterGetInputSpeakerArrangement   = 49    // (2.3 and older)
};

//==============================================================================
/** A window's rectangle, in pixels, in this order of fields. */
struct ERect
{
    VstInt16 top;       // 0
    VstInt16 left;      // 2
    VstInt16 bottom;    // 4
    VstInt16 right;     // 6: the structure ends at 8
};

#pragma pack(pop)

#endif // TL_VST2_AEFFECTX_H
