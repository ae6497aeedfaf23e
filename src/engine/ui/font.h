#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AssetStore;
class Typeface;

/// How a font draws one character.
struct Glyph {
    /// Null only when none of the font's typefaces could be loaded.
    std::shared_ptr<Typeface> face;
    /// 0 is the face's box for a missing character.
    unsigned index = 0;
    /// In ems: how far the pen moves on, and how far right of the pen the glyph is drawn.
    float advance = 0;
    float inset = 0;
};

/// A named list of typefaces, as an asset: a character comes from the first that has it. The typefaces are large,
/// so each is loaded only when a character is asked of it.
class Font {
public:
    static constexpr std::string_view kExtension = ".font";
    static constexpr std::string_view kDefaultPath = "Font/Common/text";
    static std::shared_ptr<Font> Decode(std::string_view bytes, AssetStore& store);

    /// The last part of the resource path.
    const std::string& Name() const { return m_name; }
    /// In ems: how far every glyph is swollen beyond its design.
    float Weight() const { return m_weight; }
    /// The reference lasts as long as the font.
    const Glyph& Find(char32_t character) const;

private:
    Glyph Search(char32_t character) const;

    std::string m_name;
    std::vector<std::string> m_typefaces;
    float m_weight = 0;
    /// In ems: extra room after every character.
    float m_tracking = 0;
    /// Gives all digits one width, so that a counting number does not jitter.
    bool m_evenDigits = false;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
