#include "ui/settlement/panel_box_reward.h"

#include "data/bin_data_reader.h"
#include "engine/core/once.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/game_config_system.h"
#include "systems/rewards.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {
namespace {

constexpr std::size_t kFreeItems = 1;
constexpr std::size_t kItemsWithVideo = 3;

const ItemMap& BoxItems() { return Data().GetSystem<GameConfigSystem>().GetBoxReward(); }

/// Grants the items from place `first` up to, not including, `end`, as far as the box has them.
void GrantBoxItems(std::size_t first, std::size_t end) {
    std::size_t place = 0;
    for (const auto& [id, count] : BoxItems()) {
        if (place >= first && place < end) GrantReward(id, count);
        ++place;
    }
}

}  // namespace

class PanelBoxReward::RewardItem final : public BindPrefab {
public:
    void Fill(int id, int count) const {
        const PatternPropsDefine* row = Tables().GetPatternProps(id);
        GetComponent<Text>("TxtName")->SetText(row ? row->Name : "");
        GetComponent<Text>("TxtCount")->SetNumber(count);
        GetComponent<RawImage>("RawIcon")->SetTexture(LoadItemIcon(id));
    }

private:
    void Init() override {}
};

void PanelBoxReward::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    GrantBoxItems(0, kFreeItems);
    for (const auto& [id, count] : BoxItems()) {
        BindPrefab::Creator<RewardItem>(m_ui->Node("NodeItem"), m_ui->Node("NodeContent"))->Fill(id, count);
    }
}

void PanelBoxReward::AddEvent() {
    AddJustCloseUI<PanelBoxReward>(m_ui->Btn("BtnGetOne"));

    // The rest is paid once, whichever video ends first, and also when the pop-up has been closed by then.
    const Callback<> payRest = engine::Once(engine::Unowned([self = Ref(this)] {
        GrantBoxItems(kFreeItems, kItemsWithVideo);
        if (self && self->IsOpen()) CloseSelf<PanelBoxReward>();
    }));
    AddBtnClick(m_ui->Btn("BtnGetAll"), Bind([payRest] { ShowVideo(payRest); }));
}

}  // namespace proDrav
