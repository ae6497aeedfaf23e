/*
 * Before a draw, swaps in numCommon unless the font is already numCommon or numCommon2; if loading
 * fails, the old font stays.
 */
#include "ui/framework/const_com_num_text.h"

#include "engine/assets/asset_store.h"
#include "engine/ui/font.h"

namespace proDrav {

void ConstComNumText::BeforeDraw() {
    const auto& font = GetFont();
    if (font && (font->Name() == "numCommon" || font->Name() == "numCommon2")) return;
    if (auto common = engine::Resources().Load<engine::Font>("Font/Common/numCommon")) SetFont(std::move(common));
}

}  // namespace proDrav
