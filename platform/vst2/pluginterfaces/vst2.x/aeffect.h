// Our own declarations of the VST 2.4 binary interface, written from the values and layouts hosts and plug-ins exchange.
// This part: the effect structure, the core opcodes in both directions, the effect flags and the basic types.

// Rules for this file: it includes nothing and declares nothing but types, enumerations and macros,
// because JUCE includes it inside `namespace Vst2 { }`. Layouts are the natural ones of the platform
// (packing 8 is the same thing on x86-64); the offsets in the comments are those of 64-bit Linux.

#ifndef TL_VST2_AEFFECT_H
#define TL_VST2_AEFFECT_H

// The interface version the host and the plug-in report to each other (2.4).
#define kVstVersion 2400

// The calling convention of every function crossing the interface: the C convention of the platform.
#ifndef VSTCALLBACK
 #if defined (_WIN32)
  #define VSTCALLBACK __cdecl
 #else
  #define VSTCALLBACK
 #endif
#endif

#pragma pack(push, 8)

//==============================================================================
// Integer types of the interface. The pointer-sized one carries pointers through the opcodes' value
// argument and result, so it follows the platform's pointer width.
typedef short     VstInt16;
typedef int       VstInt32;
typedef long long VstInt64;

#if defined (_WIN64) || (defined (__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 8)
typedef VstInt64 VstIntPtr;
#else
typedef VstInt32 VstIntPtr;
#endif

struct AEffect;

/** The host's single entry, called by the plug-in with a host opcode. */
typedef VstIntPtr (VSTCALLBACK* audioMasterCallback) (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                      VstIntPtr value, void* ptr, float opt);

/** The plug-in's opcode entry, called by the host with a plug-in opcode. */
typedef VstIntPtr (VSTCALLBACK* AEffectDispatcherProc) (AEffect* effect, VstInt32 opcode, VstInt32 index,
                                                        VstIntPtr value, void* ptr, float opt);

/** Audio processing: accumulating (old style) or replacing, in 32-bit floats. */
typedef void (VSTCALLBACK* AEffectProcessProc) (AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);

/** Replacing audio processing in 64-bit floats. */
typedef void (VSTCALLBACK* AEffectProcessDoubleProc) (AEffect* effect, double** inputs, double** outputs, VstInt32 sampleFrames);

/** Parameter access by index; values are normalised to 0..1. */
typedef void (VSTCALLBACK* AEffectSetParameterProc) (AEffect* effect, VstInt32 index, float parameter);
typedef float (VSTCALLBACK* AEffectGetParameterProc) (AEffect* effect, VstInt32 index);

//==============================================================================
/** Marks a valid effect structure: the four characters 'VstP' read as a big-endian number. */
enum VstEffectMagic
{
    kEffectMagic = 0x56737450
};

/** Bits of AEffect::flags. */
enum VstAEffectFlags
{
    effFlagsHasEditor          = 1 << 0,    // the plug-in opens its own window
    effFlagsHasClip            = 1 << 1,    // (2.3 and older)
    effFlagsHasVu              = 1 << 2,    // (2.3 and older)
    effFlagsCanMono            = 1 << 3,    // (2.3 and older)
    effFlagsCanReplacing       = 1 << 4,    // processReplacing is valid
    effFlagsProgramChunks      = 1 << 5,    // the state travels as opaque chunks (effGetChunk / effSetChunk)
    effFlagsIsSynth            = 1 << 8,    // an instrument
    effFlagsNoSoundInStop      = 1 << 9,    // silent input gives silent output: the host may stop calling
    effFlagsExtIsAsync         = 1 << 10,   // (2.3 and older)
    effFlagsExtHasBuffer       = 1 << 11,   // (2.3 and older)
    effFlagsCanDoubleReplacing = 1 << 12    // processDoubleReplacing is valid
};

/** Core opcodes the host passes to the plug-in's dispatcher. */
enum AEffectOpcodes
{
    effOpen            = 0,     // after the entry returned, before anything else
    effClose           = 1,     // the last call: the plug-in frees its effect structure
    effSetProgram      = 2,     // value: program number
    effGetProgram      = 3,     // result: current program number
    effSetProgramName  = 4,     // ptr: name of the current program (up to kVstMaxProgNameLen)
    effGetProgramName  = 5,     // ptr: buffer for the current program's name
    effGetParamLabel   = 6,     // index: parameter, ptr: buffer for its unit
    effGetParamDisplay = 7,     // index: parameter, ptr: buffer for its value as text
    effGetParamName    = 8,     // index: parameter, ptr: buffer for its name
    effGetVu           = 9,     // (2.3 and older)
    effSetSampleRate   = 10,    // opt: sample rate in Hz
    effSetBlockSize    = 11,    // value: largest block in frames
    effMainsChanged    = 12,    // value: 1 resume (processing may start), 0 suspend
    effEditGetRect     = 13,    // ptr: ERect** receiving the window's size
    effEditOpen        = 14,    // ptr: the parent window
    effEditClose       = 15,
    effEditDraw        = 16,    // (2.3 and older)
    effEditMouse       = 17,    // (2.3 and older)
    effEditKey         = 18,    // (2.3 and older)
    effEditIdle        = 19,    // the host's idle time for the window
    effEditTop         = 20,    // (2.3 and older)
    effEditSleep       = 21,    // (2.3 and older)
    effIdentify        = 22,    // (2.3 and older) result: 'NvEf'
    effGetChunk        = 23,    // index: 0 bank, 1 program; ptr: void** receiving the data; result: size
    effSetChunk        = 24,    // index: 0 bank, 1 program; value: size; ptr: the data
    effNumOpcodes      = 25
};

/** Core opcodes the plug-in passes to the host's callback. */
enum AudioMasterOpcodes
{
    audioMasterAutomate     = 0,    // index: parameter, opt: new value (the user changed it)
    audioMasterVersion      = 1,    // result: the host's interface version (kVstVersion)
    audioMasterCurrentId    = 2,    // result: unique ID of the plug-in being loaded from a shell
    audioMasterIdle         = 3,    // the plug-in asks for the host's idle processing
    audioMasterPinConnected = 4     // (2.3 and older) index: pin, value: 0 input / 1 output; result 0 = connected
};

/** Lengths of the text buffers, without the terminating zero. */
enum VstStringConstants
{
    kVstMaxProgNameLen   = 24,
    kVstMaxParamStrLen   = 8,
    kVstMaxVendorStrLen  = 64,
    kVstMaxProductStrLen = 64,
    kVstMaxEffectNameLen = 32
};

//==============================================================================
/** The effect: created by the plug-in's entry, owned by the plug-in, handed to the host. */
struct AEffect
{
    VstInt32 magic;                                     //   0: kEffectMagic
    AEffectDispatcherProc dispatcher;                   //   8
    AEffectProcessProc process;                         //  16: accumulating processing (2.3 and older)
    AEffectSetParameterProc setParameter;               //  24
    AEffectGetParameterProc getParameter;               //  32
    VstInt32 numPrograms;                               //  40
    VstInt32 numParams;                                 //  44
    VstInt32 numInputs;                                 //  48
    VstInt32 numOutputs;                                //  52
    VstInt32 flags;                                     //  56: VstAEffectFlags
    VstIntPtr resvd1;                                   //  64: reserved for the host
    VstIntPtr resvd2;                                   //  72: reserved for the host
    VstInt32 initialDelay;                              //  80: latency in frames
    VstInt32 realQualities;                             //  84: (2.3 and older)
    VstInt32 offQualities;                              //  88: (2.3 and older)
    float ioRatio;                                      //  92: (2.3 and older)
    void* object;                                       //  96: the plug-in's own object
    void* user;                                         // 104: free for the user
    VstInt32 uniqueID;                                  // 112: four characters, big-endian
    VstInt32 version;                                   // 116: the plug-in's version
    AEffectProcessProc processReplacing;                // 120
    AEffectProcessDoubleProc processDoubleReplacing;    // 128
    char future[56];                                    // 136: zero; the structure ends at 192
};

#pragma pack(pop)

#endif // TL_VST2_AEFFECT_H
