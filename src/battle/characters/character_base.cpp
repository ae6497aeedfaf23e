/*
 * Builds a character from its template and keeps its state, look and labels in step. Create has to
 * succeed first, since it fills the scene parts, the map and the shaders that the other methods
 * work with. State is the hub: AnimPlay sets it along with the animation, IsInPlay reads it to
 * allow actions, and CountTransparent reads it to decide on visibility. StopCharacter and
 * ResumeAfterStop form a pair that freezes the character and brings back what was interrupted.
 */
#include "battle/characters/character_base.h"

#include "battle/bombs/bomb_base.h"
#include "battle/characters/move_rectify.h"
#include "battle/map/map_grid.h"
#include "data/tables/records.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/render/surface.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

/// A character starts out facing the camera's bottom edge.
constexpr float kRootYaw = 180;
constexpr float kAureoleHeight = 0.3f;

struct TeamColors {
    Color outline;
    Color ring;
};

// In a Personal match team 0 gets the self colours and every other team red. In the other patterns
// team 0 is red and the rest blue, so team 1 is red in the first case and blue in the second.
TeamColors ColorsOf(GamePattern pattern, int team) {
    using namespace CommonHandle;
    constexpr TeamColors kRed{CharaTeam1Color, AureoleTeam1Color};
    constexpr TeamColors kBlue{CharaTeam2Color, AureoleTeam2Color};
    constexpr TeamColors kSelf{CharaSelfColor, AureoleSelfColor};
    if (pattern == GamePattern::Personal) return team == 0 ? kSelf : kRed;
    return team == 0 ? kRed : kBlue;
}

}  // namespace

CharacterBase::CharacterBase() = default;

CharacterBase::~CharacterBase() = default;

void CharacterBase::Create(CharacterType type, int team) {
    m_type = type;
    Team = team;
    m_tranPlayerBox = Tools().ResourcesLoad(fmt::format("Player/{}", engine::EnumName(type)), {},
                                            engine::FromEuler({0, kRootYaw, 0}));
    if (!m_tranPlayerBox) return;

    m_tranPlayerBox->SetName(fmt::format("{}{}", m_tranPlayerBox->Name(), engine::Random::Percent()));
    // Must run before the tint below and before TeamHandle at the end, which both write to
    // materials and labels found here.
    FindParts();
    Main().SetToMapGroup(m_tranPlayerBox, SetParentType::Player);
    m_mat->SetColor("_Color", Tint());

    ArrMapData = Main().GetArrMapData();
    MoveRectify = std::make_unique<MoveRectifyBase>(ArrMapData);
    CountNodePos();
    RefreshMoveRectifyBox();

    InitProperty();
    // CountTransparent swaps the material between these two shaders.
    ShaderTransparent = Tools().ResourcesLoadOther<engine::Shader>("Shader/GorvishTransfparent");
    ShaderNormal = Tools().ResourcesLoadOther<engine::Shader>("Shader/GorvishTextureOutline");
    skills = Main().CreateSkills(*this);
    TeamHandle();
}

// The parts are looked up by name and mostly used without a test, so every template must have
// nodes with exactly these names and nesting.
void CharacterBase::FindParts() {
    engine::SceneObject& root = *m_tranPlayerBox;
    m_rigid = root.Get<engine::RigidBody>();
    m_capCol = root.Get<engine::Collider>();
    m_objShadow = root.Find("Shadow");
    m_label = HeadLabel(root.Find("Canvas"));
    m_tranAngle = root.Find("AngleCharacter");
    m_tranCharacter = m_tranAngle->Find("Character");
    m_anim = m_tranCharacter->Get<engine::Animator>();
    m_mat = m_tranCharacter->Find<engine::Surface>("Model")->GetMaterial();

    m_tranAureole = Attach("Player/Aureole", {0, kAureoleHeight, 0});
    m_matAureole = m_tranAureole->Find<engine::Surface>("Quad")->GetMaterial();
}

ObjectRef CharacterBase::Attach(std::string_view path, Vec3 offset) const {
    // The offset is meant relative to the character's root. It is turned into a world position for
    // loading, and the root becomes the parent.
    return Tools().ResourcesLoad(path, m_tranPlayerBox->ToWorld(offset), kUnturned, m_tranPlayerBox);
}

void CharacterBase::CreateGroundPlane() {
    m_tranGround = Tools().ResourcesLoad("Player/PlayerNode", m_nodePos.ToWorld());
    Main().SetToMapGroup(m_tranGround, SetParentType::Other);
}

void CharacterBase::RemoveAtAll() { Tools().DestroyObj(m_tranPlayerBox); }

// Takes over the starting values and the upper limits from the table row, and calls CountLevels
// only when all six are in place.
void CharacterBase::SetLevels(const CharacterProperty& row) {
    IntOriginSpeed = row.OriginSpeed;
    IntOriginForce = row.OriginForce;
    IntOriginBombs = row.OriginBomb;
    IntMaxSpeed = row.MaxSpeed;
    IntMaxForce = row.MaxForce;
    IntMaxBombs = row.MaxBomb;
    CountLevels();

    m_label.ShowNickName(m_strNickName);
    RefreshProperty();
}

void CharacterBase::RefreshProperty() {
    RewardSorce = kStartReward;
    IntRanking = kNoRanking;
    RewardSorceRefresh();
}

void CharacterBase::TeamHandle() {
    const TeamColors colors = ColorsOf(Pattern, Team);
    m_mat->SetColor("_OutlineColor", colors.outline);
    m_matAureole->SetColor("_Color", colors.ring);
    m_label.ShowSide(colors.ring, IsPlayer);
    m_label.ShowBadge(Pattern, Team);
}

void CharacterBase::PersonalRankingRefresh(int ranking) {
    // The label is redrawn only on a change: 2 after 2 does nothing, 1 after 2 does.
    // RefreshProperty puts the ranking back to kNoRanking, so the first real one afterwards is
    // shown again.
    if (std::exchange(IntRanking, ranking) != ranking) m_label.ShowRanking(ranking);
}

Ref<CharacterBase> CharacterBase::FromTranGetCharacter(const ObjectRef& object) {
    // The test for null matters: a character whose template failed to load has a null root, and a
    // null object would otherwise match it.
    return object && object == m_tranPlayerBox ? this : nullptr;
}

// Leaves Idle, Run, Ride and Throw. A stopped character is Immortal and so counts as out of play.
bool CharacterBase::IsInPlay() const {
    using enum CharacterAnim;
    return State != Trapped && State != Save && State != Die && State != Immortal;
}

void CharacterBase::AnimPlay(CharacterAnim anim) {
    ShowLog();
    if (!m_anim) return;
    State = anim;
    // The name of the enum value is also the name of the animator state, so the two must be
    // renamed together.
    m_anim->Play(engine::EnumName(anim));
}

void CharacterBase::AnimRidePlay(RideAnim anim) const {
    if (m_animRide) m_animRide->Play(engine::EnumName(anim));
}

void CharacterBase::PlaceBomb() {
    // With CanPlaceBombsNum at 2, a third bomb is refused until one of the two has gone off and
    // lowered ScreenBomb.
    if (!IsInPlay() || ScreenBomb >= CanPlaceBombsNum || !ArrMapData->IsFree(m_nodePos)) return;
    const Ref<BombBase> bomb = Main().PlaceBomb(*this);
    // The bomb is null if the cell held one already; the danger call copes with that and lights up
    // nothing.
    if (IsPlayer) Main().GetSingleBombDangerNode(bomb, true);
}

void CharacterBase::StopCharacter() {
    // A second stop keeps what the first one interrupted, unless the character has come out of that one meanwhile.
    if (!m_stateBeforeStop || State != CharacterAnim::Immortal) m_stateBeforeStop = State;
    // The fallen stay as they lie: it is one of them that the close-up looks at.
    if (State != CharacterAnim::Die) {
        AnimPlay(CharacterAnim::Idle);
        m_tranCharacter->SetLocalRotation(kUnturned);
    }
    m_v3OriginSpeed = {};
    m_rigid->SetVelocity({});
    // Has to come last, because AnimPlay above has set State to Idle. A trapped character thus
    // shows Idle and counts as Immortal, while m_stateBeforeStop still holds Trapped.
    State = CharacterAnim::Immortal;
}

void CharacterBase::ResumeAfterStop() {
    using enum CharacterAnim;
    // Both memories are cleared even if the method then returns early, so nothing is left over for
    // the next stop. If State is no longer Immortal, something else has moved the character on and
    // that is left alone.
    const std::optional<CharacterAnim> before = std::exchange(m_stateBeforeStop, std::nullopt);
    const bool isStepDue = std::exchange(m_isStepDue, false);
    if (!before || State != Immortal) return;
    switch (*before) {
        case Trapped:
            AnimPlay(Trapped);
            // A step that fell due during the stop is made up for here, after the state it starts
            // from has been restored.
            if (isStepDue) FromHelpResurgence();
            break;
        case Die:
            State = Die;  // Still lying as it fell.
            if (isStepDue) Resurgence();
            break;
        case Save: AnimPlay(Save); break;
        case Immortal: break;  // Still in mid-hop, whose end sets the state.
        // Run, Ride and Throw also come back as Idle. Its animation has been playing since the
        // stop, so setting the state is enough.
        default: State = Idle;
    }
    CountTransparent();
}

void CharacterBase::SwitchTransparent(bool isInHide) {
    m_isInHide = isInHide;
    CountTransparent();
}

void CharacterBase::HideRemove(bool isInHide, NodePos pos) {
    // The cell may lie anywhere on the map; only the character standing on it is affected.
    if (pos == m_nodePos) SwitchTransparent(isInHide);
}

void CharacterBase::CountTransparent() {
    // Worked out afresh from all causes at each call, so their order does not matter: whoever
    // leaves a bush with the cloak on stays transparent. The trapped and the dead are always
    // shown, but m_isInHide is kept, and a later call can hide them again once their state has
    // changed.
    const bool isCovered = m_isInHide || Holds(ScreenPropsType::TransparentCloak);
    m_isTransparent = isCovered && State != CharacterAnim::Trapped && State != CharacterAnim::Die;
    if (m_mat) m_mat->SetShader(m_isTransparent ? ShaderTransparent : ShaderNormal);
    CountRideLook();

    // The player keeps ring, shadow and name, so as not to lose sight of themselves.
    if (IsPlayer) return;
    Tools().SwitchObj(m_tranAureole, !m_isTransparent);
    Tools().SwitchObj(m_objShadow, !m_isTransparent);
    m_label.SetVisible(!m_isTransparent);
}

}  // namespace proDrav
