# Builds JUCE modules once into a static library that every target of ours links,
# instead of compiling JUCE again inside each test, tool and plug-in.

# Debian's JUCE uses the system copies of these libraries instead of bundled ones.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TL_SYSTEM_LIBS REQUIRED IMPORTED_TARGET freetype2 libpng libjpeg zlib alsa)

set(TL_JUCE_CONFIG
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

# tl_add_juce_library(<name> MODULES <module>... [DEFINITIONS <def>...] [LINK <target>...])
function(tl_add_juce_library name)
    cmake_parse_arguments(ARG "" "" "MODULES;DEFINITIONS;LINK" ${ARGN})
    add_library(${name} STATIC)
    set(module_targets)
    foreach(module IN LISTS ARG_MODULES)
        list(APPEND module_targets juce::${module})
    endforeach()
    target_link_libraries(${name}
        PRIVATE ${module_targets} ${ARG_LINK}
        PUBLIC juce::juce_recommended_config_flags PkgConfig::TL_SYSTEM_LIBS)
    target_compile_definitions(${name} PUBLIC ${TL_JUCE_CONFIG} ${ARG_DEFINITIONS})
    # Re-export what the modules need so that our own code includes their headers
    # with the same configuration they were compiled with.
    target_compile_definitions(${name} INTERFACE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
    target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    # JUCE's own sources warn a lot under our flags; they are not ours to fix.
    target_compile_options(${name} PRIVATE -w)
endfunction()
