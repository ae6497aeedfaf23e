#pragma once

#include <array>
#include <optional>

#include "systems/egg_system.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {

/// One reel of the gacha machine: a strip of pictures that runs from the last result to the new one. Its scene object
/// owns it.
class Reel final : public BindPrefab {
public:
    static constexpr std::size_t kCount = 3;
    /// The item that each reel lands on, if any.
    using Faces = std::array<std::optional<int>, kCount>;

    /// An item takes one reel for each unit of a single draw, and one reel in ten draws. The last fills the rest.
    static Faces FacesOf(const EggReward& reward, LuckType luck);

    void Spin() const;
    /// Call it while the end of the strip is out of sight.
    void SetResult(std::optional<int> itemId) const;

private:
    void Init() override;

    Ref<RawImage> m_rawResult;
    Ref<RawImage> m_rawLastResult;
};

}  // namespace proDrav
