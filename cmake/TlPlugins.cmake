# Plug-ins and the programs that host them: our VST 2.4 interface headers, the JUCE library with
# JUCE's hosting code for the tools, and the helper that builds a VST 2.4 plug-in on tl_juce.

# JUCE's VST wrapper and JUCE's VST hosting both include pluginterfaces/vst2.x/aeffect(x).h from here.
juce_set_vst2_sdk_path(${PROJECT_SOURCE_DIR}/platform/vst2)

# The wrapper itself with our edit for a plug-in destroyed while its window is open.
include(${CMAKE_CURRENT_LIST_DIR}/TlVstWrapper.cmake)
tl_use_edited_vst_wrapper()

# JUCE once more, with its VST 2.4 hosting and the audio file classes, for the tools and their tests
# only. The plug-ins link tl_juce and carry no hosting code; no program links both libraries.
# Only WAV and AIFF are needed, so the FLAC and Ogg codecs stay out.
tl_add_juce_library(tl_juce_host
    MODULES juce_core juce_events juce_audio_basics juce_audio_formats juce_audio_processors
    DEFINITIONS JUCE_PLUGINHOST_VST=1 VST_LOGGING=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0
    LINK juce_vst2_sdk)

# tl_add_vst_plugin(<target> SOURCES <file>... [LINK <target>...] PROPERTIES <juce_add_plugin arguments>...):
# a VST 2.4 plug-in made of our sources and JUCE's VST wrapper, on the JUCE of tl_juce instead of a
# JUCE compiled again. <target> is the static library of the plug-in's own code; <target>_VST is the
# loadable library, named <PRODUCT_NAME>.so, in <target>_artefacts/<config>/VST/.
function(tl_add_vst_plugin target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK;PROPERTIES" ${ARGN})
    juce_add_plugin(${target} FORMATS VST ${ARG_PROPERTIES})
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    # The JUCE modules reach the wrapper through tl_juce's usage requirements: their headers and
    # settings are the ones tl_juce was compiled with, and no module source is compiled again.
    target_link_libraries(${target} PRIVATE ${ARG_LINK} tl_juce)
    tl_set_warnings(${target})
    # Only the entries leave the library: a host with a JUCE of its own (our render tool) must
    # never bind to the copy inside, nor the plug-in to the host's.
    set(exports ${PROJECT_SOURCE_DIR}/platform/vst2/VstExports.map)
    set_target_properties(${target}_VST PROPERTIES PREFIX "" LINK_DEPENDS ${exports})
    target_link_options(${target}_VST PRIVATE LINKER:--version-script=${exports})
endfunction()

# tl_add_host_test(<name> SOURCES <file>... [LINK <target>...] [DEFINITIONS <def>...] [DEPENDS <target>...]):
# a GoogleTest executable on the hosting side: it links tl_juce_host (never tl_juce, so not
# tl_test_support either) and the headless main of tests/platform/HostTestMain.cpp. DEPENDS names
# what it loads or runs (plug-ins, the tool), so that those are built first.
function(tl_add_host_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK;DEFINITIONS;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/platform/HostTestMain.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINK} tl_juce_host GTest::gtest)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    tl_set_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${name})
endfunction()

# tl_add_rtas_plugin(<target> SOURCES <file>... [LINK <target>...]): an RTAS plug-in library on our
# own layer (platform/rtas/) and tl_juce. The sources supply createPluginFilter and
# tl::rtas::getPlugInCharacteristics; the library, <target>.so in <target>_artefacts/<config>/RTAS/,
# exports only the entries of platform/rtas/RtasPlugInInterface.h.
function(tl_add_rtas_plugin target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    file(GLOB layer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/rtas/*.cpp)
    add_library(${target} MODULE ${layer_sources} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINK} tl_juce)
    tl_set_warnings(${target})
    set(exports ${PROJECT_SOURCE_DIR}/platform/rtas/RtasExports.map)
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target}_artefacts/$<CONFIG>/RTAS
        LINK_DEPENDS ${exports})
    # Every symbol must be resolved inside: a host has nothing to lend the library.
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
endfunction()
