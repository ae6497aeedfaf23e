/*
 * Compares what the scene shows with what the game's own lists say, frame by frame, and gathers
 * statistics on the way. Each `Watch` first updates the trails and the record, so a faulty frame
 * is counted too, and then runs the checks. Totals that the game keeps itself are read only when
 * `Record` is called.
 */
#include "support/match_watcher.h"

#include <algorithm>
#include <bit>

#include "battle/bombs/bomb_base.h"
#include "battle/characters/character_base.h"
#include "battle/map/map_grid.h"
#include "battle/map/props_base.h"
#include "engine/core/frame_time.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/main_manager.h"

namespace support {
namespace {

using namespace proDrav;

/// Less than this is shuffling on the spot.
constexpr float kProgress = 0.25f;

/// The others also come with a kill or a respawn.
bool IsOnlyFoundOnTheMap(ScreenPropsType kind) {
    return kind != ScreenPropsType::Shield && kind != ScreenPropsType::StruckDownForce;
}

int CountBoxes() {
    return static_cast<int>(
        std::ranges::count(Main().GetArrMapData()->Nodes(), NodeGroupType::Hollow, &MapNode::groupType));
}

/// What the map's group shows, which is what a player would count.
std::vector<ObjectRef> ShownIn(const std::string& group) {
    std::vector<ObjectRef> shown;
    for (const auto& child : engine::Scene::Current().Find("Map0/" + group)->ChildList()) {
        // Hidden children stay in the group but do not count.
        if (child->IsActive()) shown.emplace_back(*child);
    }
    return shown;
}

std::string CheckFooting() {
    for (const Ref<CharacterBase>& character : Main().ListAllChatacter) {
        const Vec3 at = character->GetPos();
        const MapNode* node = Main().GetArrMapData()->At(NodePos::At(at));
        // No node means that the character has left the map.
        if (!node || node->groupType == NodeGroupType::Solid) {
            return fmt::format("character {} is at {}, {}", character->Index, at.x, at.z);
        }
    }
    return {};
}

std::string CheckBombs() {
    std::vector<NodePos> cells;
    // Indexed by the character's `Index`; `at` throws if one is out of range.
    std::vector<int> owned(Main().ListAllChatacter.size());
    for (const ObjectRef& object : ShownIn("BombGroup")) {
        const Ref<BombBase> bomb = Main().FromTranGetBomb(object);
        if (!bomb) return "a spent bomb is on show";
        ++owned.at(bomb->GetCharacter()->Index);
        // A bomb off its cell's centre is on the move and may pass through a taken cell, so only
        // resting bombs are held to one per cell.
        const bool isSliding = object->Position() != bomb->GetNode().ToWorld();
        if (!isSliding && !engine::AppendOnce(cells, bomb->GetNode())) return "two bombs share a cell";
    }
    for (const Ref<CharacterBase>& character : Main().ListAllChatacter) {
        // The character's own count must match the bombs on show that name them as owner.
        if (character->ScreenBomb != owned.at(character->Index)) {
            return fmt::format("character {} counts {} bombs", character->Index, character->ScreenBomb);
        }
    }
    return {};
}

std::string CheckProps() {
    const std::vector<ObjectRef> shown = ShownIn("ToolsGroup");
    if (shown.size() != Main().GetDicMapProps().size()) return "the props on show are not those on the map";
    // One flag for each cell of the map.
    std::vector<bool> isTaken(Main().GetArrMapData()->Nodes().size());
    for (const ObjectRef& prop : shown) {
        const std::size_t cell = Main().GetArrMapData()->IndexOf(NodePos::At(prop->Position()));
        if (isTaken.at(cell)) return "two props share a cell";
        isTaken[cell] = true;
    }
    return {};
}

}  // namespace

// Must be made once the match has its map and characters: the boxes are counted here, and there is
// one trail per character.
MatchWatcher::MatchWatcher() : m_boxesAtStart(CountBoxes()), m_trails(Main().ListAllChatacter.size()) {}

std::string MatchWatcher::Watch() {
    ++m_record.frames;
    FollowCharacters();
    // Faults found by several checks are joined; the result is empty only if all three are.
    return CheckFooting() + CheckBombs() + CheckProps();
}

void MatchWatcher::FollowCharacters() {
    for (const Ref<CharacterBase>& character : Main().ListAllChatacter) {
        const Vec3 at = character->GetPos();
        // Multiplying the old value first makes the order of positions matter, and unsigned
        // overflow just wraps. A character at x 3, z 2 adds the bits of 203. The player is
        // included, as the skip comes after.
        m_record.fingerprint = m_record.fingerprint * 31 + std::bit_cast<std::uint32_t>(at.x + 100 * at.z);
        if (character->IsPlayer) continue;

        Trail& trail = m_trails.at(character->Index);
        // Only the change into the state counts, so ten trapped frames are one trap.
        if (character->State == CharacterAnim::Trapped && trail.state != CharacterAnim::Trapped) ++m_record.traps;
        const std::ptrdiff_t heldProps = std::ranges::count_if(character->m_listProps, IsOnlyFoundOnTheMap);
        // Only a rise counts; a drop just lowers the number that the next frame is compared with.
        if (heldProps > trail.heldProps) ++m_record.takenProps;
        trail.state = character->State;
        trail.heldProps = heldProps;

        const bool couldMove = character->IsInPlay() && Main().GetGameStep() == GameStep::StartBattleGame;
        // Measured from where the rest began, not from the last frame, so slow walking counts as
        // progress: at 0.1 a frame, the third frame is 0.3 away and starts afresh. Anyone unable
        // to move starts afresh every frame.
        if (!couldMove || glm::distance(at, trail.restingPlace) > kProgress) {
            trail.restingPlace = at;
            trail.restingFrames = 0;
        }
        // The frame that sets the resting place counts as zero seconds.
        const float seconds = static_cast<float>(trail.restingFrames++) * engine::Time::kFrameSeconds;
        m_record.longestStandStill = std::max(m_record.longestStandStill, seconds);
    }
}

MatchRecord MatchWatcher::Record() const {
    // Works on a copy, so asking twice does not add kills and rescues twice.
    MatchRecord record = m_record;
    record.brokenBoxes = m_boxesAtStart - CountBoxes();
    for (const Ref<CharacterBase>& character : Main().GetAICharacters()) {
        record.kills += character->m_intStruckDown;
        record.rescues += character->m_intHelp;
    }
    return record;
}

}  // namespace support
