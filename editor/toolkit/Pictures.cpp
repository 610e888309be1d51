#include "editor/toolkit/Pictures.h"

#include "BinaryData.h"

#include <map>

#define TL_PICTURE(name) EmbeddedData { BinaryData::name, BinaryData::name##Size }

namespace tl::pictures
{

namespace
{
    /*  Every picture decoded so far, by the address of its embedded data, so that each is decoded
        once. Unlike juce::ImageCache it runs no timer: JUCE's shutdown, which a plug-in's host
        calls on its own thread at unload, would destroy a running timer off the message thread.
        The store is deleted by that shutdown with JUCE's other singletons, so the pictures are
        released while JUCE is still up rather than among the library's static objects.
    */
    class DecodedPictures : private juce::DeletedAtShutdown
    {
    public:
        DecodedPictures() = default;
        ~DecodedPictures() override     { clearSingletonInstance(); }

        juce::Image get (const void* data, int size)
        {
            const juce::ScopedLock sl (lock);
            const auto [entry, isNew] = decoded.try_emplace (data);

            if (isNew)
                entry->second = juce::ImageFileFormat::loadFrom (data, (size_t) size);

            return entry->second;
        }

        JUCE_DECLARE_SINGLETON (DecodedPictures, false)

    private:
        juce::CriticalSection lock;                     // held while a picture is looked up or decoded
        std::map<const void*, juce::Image> decoded;     // null where the data is no picture

        JUCE_DECLARE_NON_COPYABLE (DecodedPictures)
    };

    JUCE_IMPLEMENT_SINGLETON (DecodedPictures)
}

EmbeddedData background()      { return TL_PICTURE (background_png); }
EmbeddedData about()           { return TL_PICTURE (about_png); }
EmbeddedData logoHover()       { return TL_PICTURE (logo_hover_png); }
EmbeddedData tick()            { return TL_PICTURE (tick_png); }
EmbeddedData okButton()        { return TL_PICTURE (ok_button_png); }
EmbeddedData menuWide()        { return TL_PICTURE (menu_wide_png); }
EmbeddedData menuNarrow()      { return TL_PICTURE (menu_narrow_png); }
EmbeddedData menuUsedWave()    { return TL_PICTURE (menu_used_wave_png); }
EmbeddedData sansFont()        { return TL_PICTURE (DejaVuSans_ttf); }
EmbeddedData sansBoldFont()    { return TL_PICTURE (DejaVuSansBold_ttf); }

juce::Image load (EmbeddedData picture)
{
    return load (picture.data, picture.size);
}

juce::Image load (const void* data, int size)
{
    if (data == nullptr || size <= 0)
        return {};

    return DecodedPictures::getInstance()->get (data, size);
}

} // namespace tl::pictures
