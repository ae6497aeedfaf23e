#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

#include "engine/assets/blob.h"

namespace engine {

class AssetStore;

/// A glyph's coverage, rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// The top left corner as seen from the pen on the baseline, y up.
    glm::ivec2 bearing{0};
    std::vector<std::uint8_t> coverage;
};

/// One font file, as an asset. It is unhinted, so text lays out alike at every window size.
class Typeface {
public:
    static constexpr std::string_view kExtension = ".typeface";
    static std::shared_ptr<Typeface> Decode(const Blob& bytes, AssetStore& store);

    /// Throws when `bytes` is no scalable font.
    explicit Typeface(Blob bytes);

    /// 0 when the face lacks the character.
    unsigned GlyphIndex(char32_t character) const;
    /// In ems.
    float Advance(unsigned glyph) const;
    /// The glyph at `pixelSize` to the em, grown by `swell` pixels on every side with round corners.
    GlyphBitmap Rasterise(unsigned glyph, float pixelSize, float swell) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_* library) const;
    };

    Blob m_bytes;
    std::unique_ptr<FT_LibraryRec_, Release> m_library;
    FT_FaceRec_* m_face = nullptr;  // The library owns it.
};

}  // namespace engine
