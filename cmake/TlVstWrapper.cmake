# JUCE's VST wrapper as our VST plug-ins compile it: the module's source with one edit of ours,
# made at configure time into the build folder, so that no JUCE source is kept in the repository.
#
# The edit. A host may destroy the plug-in (effClose) while its window is open, with no effEditClose
# first, as some hosts do when a track or a project closes. JUCE then deletes the editor on the
# host's thread, and the window's wrapper, as it goes, drops the last hold on the host-driven event
# loop: JUCE's own message thread starts again before the window's peer is removed and may repaint
# the window being deleted (a crash whenever the host's thread is preempted there). Holding the loop
# around that deletion, as JUCE's own effEditClose does, keeps JUCE's thread stopped until the window
# is gone. JUCE's effClose deletes the window only on the message thread, and only there is the loop
# held: a close from another thread goes on as before (holding the loop for the plug-in's whole life
# instead would make such a close wait forever for the host's thread).

function(tl_use_edited_vst_wrapper)
    get_target_property(modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    set(client ${modules}/juce_audio_plugin_client)
    set(wrapper ${client}/VST/juce_VST_Wrapper.cpp)
    set(wrapper_unit ${client}/juce_audio_plugin_client_VST2.cpp)
    set(copy ${CMAKE_BINARY_DIR}/juce_vst_wrapper/VST/juce_VST_Wrapper.cpp)

    set(anchor [=[
        if (MessageManager::getInstance()->isThisTheMessageThread())
            deleteEditor (false);
]=])
    set(edit [=[
        if (MessageManager::getInstance()->isThisTheMessageThread())
        {
           #if JUCE_LINUX || JUCE_BSD
            // Edited at build time: the loop held until the window is gone, as in handleCloseEditor.
            SharedResourcePointer<HostDrivenEventLoop> hostDrivenEventLoop;
           #endif
            deleteEditor (false);
        }
]=])

    # A JUCE whose wrapper reads otherwise must be looked at again, not edited blindly.
    file(READ ${wrapper} text)
    string(FIND "${text}" "${anchor}" first)
    string(FIND "${text}" "${anchor}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "${wrapper} does not have the effClose lines that cmake/TlVstWrapper.cmake "
                            "edits exactly once: check the edit against this JUCE")
    endif()
    get_target_property(client_sources juce_audio_plugin_client_VST INTERFACE_SOURCES)
    if(NOT wrapper_unit IN_LIST client_sources)
        message(FATAL_ERROR "JUCE's VST client no longer compiles ${wrapper_unit}: "
                            "check cmake/TlVstWrapper.cmake against this JUCE")
    endif()

    # Written only when it changes, so that configuring again rebuilds nothing.
    string(REPLACE "${anchor}" "${edit}" text "${text}")
    file(WRITE ${copy}.new "${text}")
    file(COPY_FILE ${copy}.new ${copy} ONLY_IF_DIFFERENT)
    file(REMOVE ${copy}.new)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wrapper})

    # Every VST plug-in compiles the copy instead of the module's unit (which only includes the
    # wrapper); the copy's includes, relative to the module's VST folder, are found from there.
    list(REMOVE_ITEM client_sources ${wrapper_unit})
    set_property(TARGET juce_audio_plugin_client_VST PROPERTY INTERFACE_SOURCES ${client_sources} ${copy})
    target_include_directories(juce_audio_plugin_client_VST INTERFACE ${client}/VST)
endfunction()
