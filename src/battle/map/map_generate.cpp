/*
 * Builds a match's map from its string and then changes it cell by cell. TestGreateMap clears the
 * old map, reads the layout, makes the root and its groups, and fills in the cells last, since
 * their pieces hang from those groups. The start and empty lists hold raw pointers into m_grid, so
 * they must never outlive it. During play RemoveMapNode takes a cell's scenery away and uncovers
 * the guests that TryInSet2Hide has noted there.
 */
#include "battle/map/map_generate.h"

#include "battle/bombs/bomb_base.h"
#include "battle/characters/character_base.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

/// There is one set of map pieces, and it names both their folder and the root.
constexpr const char* kMapName = "Map0";
constexpr float kDebrisSeconds = 3;

constexpr std::pair<SetParentType, const char*> kGroupNames[] = {
    {SetParentType::Player, "PlayerGroup"}, {SetParentType::Enemy, "EnemyGroup"},
    {SetParentType::Props, "ToolsGroup"},   {SetParentType::Node, "NodeGroup"},
    {SetParentType::Ground, "GroundGroup"}, {SetParentType::Bomb, "BombGroup"},
    {SetParentType::Other, "OtherGroup"},
};

// The name MapNode1, for example, loads Map/Map0/MapNode1.
ObjectRef LoadPiece(std::string_view name, Vec3 position, const ObjectRef& parent) {
    return Tools().ResourcesLoad(fmt::format("Map/{}/{}", kMapName, name), position, kUnturned, parent);
}

// Names the resource that CreateNode loads for a group, and MapCheck compares against the same
// name. Solid gives SolidParent.
std::string HolderName(NodeGroupType group) { return fmt::format("{}Parent", engine::EnumName(group)); }

}  // namespace

void MapGenerate::TestGreateMap(std::string_view mapData) {
    ClearMap();
    Deserialize(mapData);
    GenerateMap();
    GenerateNode();
}

// The map string is kept, so GreateMap can build the same map again.
void MapGenerate::RemoveAtAll() {
    ClearMap();
    m_layout = {};
}

void MapGenerate::Deserialize(std::string_view mapData) {
    m_layout.Read(mapData);
    Main().m_intCurWidth = m_layout.width;
    Main().m_intCurHeight = m_layout.height;
}

// The ground piece is chosen by size: a map 15 wide and 13 high asks for Ground1513.
void MapGenerate::GenerateMap() {
    m_root = engine::SceneObject::Create(kMapName);
    for (const auto& [type, name] : kGroupNames) {
        m_groups.at(static_cast<std::size_t>(type)) = engine::SceneObject::Create(name, m_root);
    }
    // A map of a size that has no ground stands in the open sea.
    LoadPiece(fmt::format("Ground{}{}", m_layout.width, m_layout.height), {}, Group(SetParentType::Other));
}

void MapGenerate::GenerateNode() {
    if (m_layout.types.empty()) engine::Log("__GenerateNode not enough data");
    // An empty list is only logged above; this check is what ends the build. m_grid then stays
    // null, and NodeAt answers null for any position.
    if (!m_layout.CheckCells()) return;

    m_grid = std::make_unique<MapGrid>(m_layout);
    for (MapNode& node : m_grid->Nodes()) {
        CreateNode(node);
        // Neighbouring cells differ by one in x or z, so the two floor pieces alternate like a
        // chessboard. Empty cells get a floor too, and it is still there once a box on a cell is
        // gone.
        const bool isEven = (node.m_nodePos.x + node.m_nodePos.z) % 2 == 0;
        LoadPiece(isEven ? "MapNode1" : "MapNode2", node.m_pos, Group(SetParentType::Ground));
    }
    // Copied after the loop has collected all start cells. The copy shrinks as players are placed,
    // while m_listStart stays whole for later returns.
    m_listFreeStart = m_listStart;
    CreateOutlines();
}

void MapGenerate::CreateNode(MapNode& node) {
    if (node.groupType == NodeGroupType::Not) {
        m_listNot.push_back(&node);
        return;
    }
    if (node.groupType == NodeGroupType::Start) m_listStart.push_back(&node);
    node.m_tran =
        Tools().ResourcesLoad("Map/" + HolderName(node.groupType), node.m_pos, kUnturned, Group(SetParentType::Node));
    // The visible piece hangs from the holder, so destroying m_tran removes both. Without a holder
    // no piece is loaded.
    if (node.m_tran) LoadPiece(engine::EnumName(node.type), node.m_pos, node.m_tran);
}

// Places four strips one cell outside the grid. For 15 by 13, the strips along the rows sit at x 7
// and z -1 or 13 with length 17, the two extra cells covering the corners. Those along the columns
// sit at z 6 and x -1 or 15 with length 15.
void MapGenerate::CreateOutlines() const {
    const int width = m_grid->Width();
    const int height = m_grid->Height();
    const Vec3 alongRow(width + 2, 1, 1);
    const Vec3 alongColumn(1, 1, height + 2);
    const std::pair<NodePos, Vec3> outlines[] = {{{width / 2, -1}, alongRow},
                                                 {{width / 2, height}, alongRow},
                                                 {{-1, height / 2}, alongColumn},
                                                 {{width, height / 2}, alongColumn}};
    for (const auto& [pos, scale] : outlines) {
        const ObjectRef outline = Tools().ResourcesLoad("Map/Outline", pos.ToWorld(), kUnturned, m_root);
        if (outline) outline->SetLocalScale(scale);
    }
}

void MapGenerate::ClearMap() {
    // Hidden first, since the next map may be built before this frame ends.
    Tools().SwitchObj(m_root, false);
    // The groups and pieces hang from the root and go with it. While it is null, SetToGroup does
    // nothing.
    Tools().DestroyObj(std::exchange(m_root, nullptr));
    m_groups = {};
    m_listStart.clear();
    m_listFreeStart.clear();
    m_listNot.clear();
    if (m_grid) engine::DropAtFrameEnd(std::move(m_grid));
}

void MapGenerate::SetToGroup(const ObjectRef& object, SetParentType type) {
    if (!object || !m_root) return;
    if (const ObjectRef group = Group(type)) object->SetParent(group);
    // Resurgence has no entry in kGroupNames, so a returning character keeps its parent and is
    // only moved to a start cell.
    if (type == SetParentType::Player || type == SetParentType::Resurgence) {
        PlaceOnStart(object, type == SetParentType::Player);
    }
}

// A first placement uses up a free start cell, so with three of them the first three players stand
// apart. A fourth, like anyone returning, draws from the full list and may share a cell.
void MapGenerate::PlaceOnStart(const ObjectRef& object, bool isFirstTime) {
    if (m_listStart.empty()) return;
    const bool getsItsOwn = isFirstTime && !m_listFreeStart.empty();
    const MapNode* start = engine::Random::Pick(getsItsOwn ? m_listFreeStart : m_listStart);
    if (getsItsOwn) std::erase(m_listFreeStart, start);
    object->SetPosition(start->m_pos);
}

void MapGenerate::RemoveMapNode(NodePos pos) {
    MapNode* node = NodeAt(pos);
    if (!node) return;
    if (node->m_tran) {
        Tools().DestroyObj(std::exchange(node->m_tran, nullptr));
        Tools().ShowEffectPool("Screen/DestroyMapNode", pos.ToWorld(1), {}, kDebrisSeconds);
    }
    // Must come before the types are overwritten below, while the cell can still be recognised as
    // a hiding place.
    if (node->IsHiding()) Reveal(*node);
    node->groupType = NodeGroupType::Not;
    node->type = MapNodeType::Not;
    m_listNot.push_back(node);
}

// Guests were noted as scene objects, so each is looked up again and skipped if nothing is found.
// A bomb is shown only if it is still on this cell; a character is given the cell's position
// instead.
void MapGenerate::Reveal(const MapNode& node) {
    for (const ObjectRef& root : node.m_listHide) {
        if (const Ref<CharacterBase> character = Main().FromTranGetCharacter(root)) {
            character->HideRemove(false, node.m_nodePos);
        }
    }
    for (const ObjectRef& object : node.m_listBomb) {
        const Ref<BombBase> bomb = Main().FromTranGetBomb(object);
        if (bomb && bomb->GetNode() == node.m_nodePos) bomb->SwitchTransperent(false);
    }
}

bool MapGenerate::TryInSet2Hide(NodePos pos, CharacterBase& character) {
    MapNode* node = NodeAt(pos);
    if (!node || !node->IsHiding()) return false;
    node->m_listHide.push_back(character.GetTranBox());
    return true;
}

bool MapGenerate::TryInSet2Hide(NodePos pos, BombBase& bomb) {
    MapNode* node = NodeAt(pos);
    if (!node || !node->IsHiding()) return false;
    node->m_listBomb.push_back(bomb.GetTran());
    return true;
}

void MapGenerate::ClearParent() {
    if (!m_grid) return;
    for (MapNode& node : m_grid->Nodes()) node.Parent = nullptr;
}

// Checks the map both ways: empty cells must have no holder, and each holder must bear the name of
// its cell's group. It only logs what it finds and changes nothing.
void MapGenerate::MapCheck() const {
    if (!m_grid) return;
    engine::Log("**********************************索引测试");
    for (const MapNode& node : m_grid->Nodes()) {
        if (node.groupType == NodeGroupType::Not && node.m_tran) {
            engine::LogError("空格有预设,X:{}   Z:{}", node.m_nodePos.x, node.m_nodePos.z);
        }
    }

    // A grid is made only after GenerateMap has made the groups, so the node group is expected to
    // exist here.
    const std::vector<ObjectRef> holders = Group(SetParentType::Node)->Children();
    engine::Log("**********************************实体测试:{}", holders.size());
    for (const ObjectRef& holder : holders) {
        const NodePos pos{static_cast<int>(holder->Position().x), static_cast<int>(holder->Position().z)};
        const MapNode* node = m_grid->At(pos);
        if (!node) {
            engine::Log("能不能空索引?");
        } else if (holder->Name() != HolderName(node->groupType) + "(Clone)") {
            engine::Log("位置,X{}   Z:{}   我的大类型:{}  我的名字{}", pos.x, pos.z, engine::EnumName(node->groupType),
                        holder->Name());
        }
    }
}

// Lists each cell, empty or not, with its group. Entries here are a plain listing and not findings
// as in MapCheck.
void MapGenerate::MapShowAllData() const {
    if (!m_grid) return;
    engine::Log("**********************************索引测试");
    for (const MapNode& node : m_grid->Nodes()) {
        engine::LogError("空格有预设,X:{}   Z:{}    类型:{}", node.m_nodePos.x, node.m_nodePos.z,
                         engine::EnumName(node.groupType));
    }
}

}  // namespace proDrav
