#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// How a texture meets a rectangle of another shape: stretched (sparing its border), whole and as large as fits,
/// or filling the rectangle and cropped.
NAMED_ENUM(Scaling, Stretch, Contain, Cover);

/// What images and raw images share: a texture in a rectangle. Without a texture nothing is drawn.
class Picture : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    /// Shows the texture at a resource path, or nothing when there is none.
    void LoadTexture(std::string_view path);
    /// Gives the object the texture's own size.
    void SetNativeSize();

protected:
    explicit Picture(Scaling scaling) : m_scaling(scaling) {}

    /// Where the texture lands in the object's space.
    Rect Frame() const;
    /// How much the texture's border grows: one that only runs down the sides follows the height.
    float BorderScale() const;

private:
    std::shared_ptr<Texture> m_texture;
    Scaling m_scaling;
};

}  // namespace engine
