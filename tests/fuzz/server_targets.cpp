// The targets for the texts that servers send.

#include <filesystem>

#include "engine/assets/asset_bundle.h"
#include "fuzz/rig.h"
#include "fuzz/targets.h"
#include "online/account_records.h"
#include "online/hotupdate/hotfix_tables.h"
#include "online/server_reply.h"
#include "online/we_chat_records.h"

namespace fuzz {
namespace {

using namespace proDrav;

// Text that does not parse is no finding. Once parsed, the reply must survive writing and reading:
// value() throws if the parser refuses our own output, and differing text means that a field was
// lost or altered.
template <class Reply>
void ParseAs(std::string_view text) {
    if (auto reply = ParseReply<Reply>(text)) {
        const std::string written = engine::ToJson(*reply);
        Require(engine::ToJson(ParseReply<Reply>(written).value()) == written, "a reply changes on being read again");
    }
}

template <class Reply>
void ParseWithData(std::string_view text) {
    ParseAs<Reply>(text);
    const auto reply = ParseReply<Reply, ReplyData::Needed>(text);
    // With data needed, a success without data has to fail to parse; another code may still come
    // bare.
    Require(!reply || reply->code != kSuccessCode || reply->data, "a success comes without its data");
}

}  // namespace

void FuzzUpdates(Rig& /*rig*/, std::string_view bytes) {
    using namespace hotupdate;
    // The result is dropped: here the call just has to return without throwing.
    ParseVersion(TableText(bytes));
    const std::optional<ResTable> table = ParseResTable(TableText(bytes));
    if (!table) return;

    Require(ParseResTable(engine::ToJson(ResTable(*table))) == table, "a table changes on being read again");
    // Compared with nothing, the difference must be the whole table.
    Require(Difference(*table, {}) == *table, "a bundle is left out of a first download");
    Require(SizeText(TotalSize(*table)).find('-') == std::string::npos, "an update's size is negative");
    for (const HotfixResData& row : *table) {
        // Worked out on the name alone, without touching the disk: "../A" becomes /A.assetbundle,
        // whose parent is not /bundles, and "a/B" fails too, since its parent is /bundles/a.
        const auto file = (std::filesystem::path("/bundles") / (row.Name + ".assetbundle")).lexically_normal();
        Require(file.parent_path() == "/bundles", "a bundle's name leads out of its folder");
        Require(row.SizeLimit() <= engine::AssetBundle::kMaxBytes, "a download may outgrow a bundle");
        row.Matches(bytes);
    }
}

void FuzzReplies(Rig& /*rig*/, std::string_view bytes) {
    ParseWithData<UserInfo>(bytes);
    ParseWithData<RankBackData>(bytes);
    ParseWithData<WeChatStruct>(bytes);
    ParseAs<SubmitRankScoreResule>(bytes);
    ParseAs<SensitiveWordCheckResule>(bytes);
}

}  // namespace fuzz
