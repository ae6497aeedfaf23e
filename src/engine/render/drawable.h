#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// The world is painted layer by layer, and within a layer from the farthest row to the nearest.
NAMED_ENUM(Layer, Sea, Land, Floor, Rim, Marks, Splash, Standing, Air, Labels);

/// When something is painted in the world. Under a canvas only the order of siblings counts.
struct DrawOrder {
    void Describe(Fields& fields);

    Layer layer = Layer::Standing;
    /// Sorts it as if it stood this much nearer to the viewer.
    float nearer = 0;
};

/// A component that is seen. `Draw` is called only for frames that become a picture, while the component is
/// running, and must not change the scene.
class Drawable : public Component {
public:
    /// Paints in the object's own space; the painter applies its transform, opacity and clipping.
    virtual void Draw(Painter& /*painter*/) {}

    /// Under a canvas, whether the object's descendants are cut off at its rectangle.
    virtual bool ClipsChildren() const { return false; }

    virtual DrawOrder Order() const { return {}; }
};

}  // namespace engine
