/*
 * Installs a default look and feel while at least one ScopedEmbeddedTypefaces exists; it answers
 * fonts carrying the editor's typeface name with faces built from embedded font data. The state is
 * a counted static: the first instance builds the faces and the look, the last one uninstalls and
 * frees them, and find reads them in between.
 */
#include "editor/toolkit/EmbeddedTypefaces.h"

#include "editor/toolkit/Font.h"
#include "editor/toolkit/Pictures.h"

namespace tl
{

namespace
{
    juce::Typeface::Ptr createTypeface (EmbeddedData font)
    {
        // Missing font data gives a null face, so find returns null for that style and the look
        // falls back to JUCE's own lookup.
        if (font.data == nullptr || font.size <= 0)
            return nullptr;

        return juce::Typeface::createSystemTypefaceFor (font.data, (size_t) font.size);
    }

    /** JUCE's own look, except that the editor's typeface name maps to the embedded one. */
    class EmbeddedTypefaceLook : public juce::LookAndFeel_V4
    {
    public:
        juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
        {
            if (auto face = ScopedEmbeddedTypefaces::find (font))
                return face;

            return juce::LookAndFeel_V4::getTypefaceForFont (font);
        }
    };

    struct Shared
    {
        int users = 0;
        juce::Typeface::Ptr plain, bold;
        std::unique_ptr<EmbeddedTypefaceLook> look;
    };

    Shared& shared()
    {
        static Shared state;
        return state;
    }
}

ScopedEmbeddedTypefaces::ScopedEmbeddedTypefaces()
{
    auto& s = shared();

    if (s.users++ > 0)
        return;

    s.plain = createTypeface (pictures::sansFont());
    s.bold = createTypeface (pictures::sansBoldFont());
    s.look = std::make_unique<EmbeddedTypefaceLook>();
    juce::LookAndFeel::setDefaultLookAndFeel (s.look.get());

    // A face looked up before the mapping existed must not stay cached.
    juce::Typeface::clearTypefaceCache();
}

ScopedEmbeddedTypefaces::~ScopedEmbeddedTypefaces()
{
    auto& s = shared();

    if (--s.users > 0)
        return;

    // The default is unset before the look it points to is deleted.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    s.look.reset();
    juce::Typeface::clearTypefaceCache();
    s.plain = nullptr;
    s.bold = nullptr;
}

juce::Typeface::Ptr ScopedEmbeddedTypefaces::find (const juce::Font& font)
{
    if (font.getTypefaceName() != editorTypefaceName)
        return nullptr;

    auto& s = shared();
    // A bold font gets the plain face when no bold one was made.
    return font.isBold() && s.bold != nullptr ? s.bold : s.plain;
}

} // namespace tl
