/*
 * Works out the item each reel lands on and changes the pictures at the two ends of its strip.
 * Spin must come before SetResult, because it copies the picture of the old result to the start of
 * the strip.
 */
#include "ui/store/reel.h"

#include "data/bin_data_reader.h"
#include "engine/tween/animation.h"
#include "engine/ui/raw_image.h"
#include "systems/rewards.h"

namespace proDrav {

Reel::Faces Reel::FacesOf(const EggReward& reward, LuckType luck) {
    Faces faces;
    std::size_t position = 0;
    for (const auto& [category, items] : reward) {
        for (const auto& [id, count] : items) {
            // An item without a table row takes no reel.
            if (!Tables().GetPatternProps(id)) continue;
            // Each item fills every reel from its position on, and the next overwrites the tail. A
            // single draw of one A and one B gives A A A, then A B B.
            for (std::size_t reel = position; reel < kCount; ++reel) faces[reel] = id;
            position += luck == LuckType::One ? static_cast<std::size_t>(count) : 1;
        }
    }
    return faces;
}

void Reel::Init() {
    m_rawResult = GetComponent<RawImage>("Line/Result");
    m_rawLastResult = GetComponent<RawImage>("Line/LastResult");
}

void Reel::Spin() const {
    m_rawLastResult->SetTexture(m_rawResult->GetTexture());
    RTransform()->Get<engine::Animation>()->Play();
}

void Reel::SetResult(std::optional<int> itemId) const {
    m_rawResult->SetTexture(itemId ? LoadItemIcon(*itemId) : nullptr);
}

}  // namespace proDrav
