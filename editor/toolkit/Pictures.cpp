#include "editor/toolkit/Pictures.h"

#include "BinaryData.h"

#define TL_PICTURE(name) EmbeddedData { BinaryData::name, BinaryData::name##Size }

namespace tl::pictures
{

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

    return juce::ImageCache::getFromMemory (data, size);
}

} // namespace tl::pictures
