#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace engine {

/// What the `Camera` on the same object sees, as a picture of a size of its own instead of on the screen. It is drawn
/// only when it is read, so it costs nothing in between; `Destroy` releases it.
class RenderTexture final : public Component {
public:
    void Describe(Fields& fields) override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// The camera's picture as of now, opaque; black without a camera.
    Bitmap ReadPixels() const;

private:
    int m_width = 256;
    int m_height = 256;
};

}  // namespace engine
