#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/battle_enums.h"
#include "battle/bombs/explode_node_pos.h"
#include "battle/characters/head_label.h"
#include "framework/str_delay.h"

namespace engine {
class Animator;
class Collider;
class Material;
class RigidBody;
struct Shader;
class Texture;
}  // namespace engine

namespace proDrav {

class FlyAnimMono;
class MapGrid;
class MoveRectifyBase;
class SingleAIHandle;
class SkillsNodeHandle;
struct CharacterProperty;

/// Someone in a match: what the player's character and the computer players' have in common. The handler that made
/// it owns it. The body is split by topic over character_base, _movement, _props, _ride and _life.
///
///     Idle, Run, Throw --blast--> Trapped --friend, needle, 5 s--> Save --0.5 s--> back in play
///                                 Trapped --opponent--> Die --7 s--> Save
///     on foot --mount prop--> Immortal --0.5 s--> Ride --blast--> Immortal --0.5 s--> on foot
class CharacterBase : public engine::Tracked {
public:
    static constexpr int kStartReward = 2;
    static constexpr int kNoRanking = -1;

    CharacterBase();
    ~CharacterBase() override;

    /// Builds the character on a start cell. Set `Pattern`, `HeadIcon` and `m_strNickName` first.
    virtual void Create(CharacterType type, int team);
    /// Adds the marker that shows which cell the character counts as standing on.
    void CreateGroundPlane();
    virtual void RemoveAtAll();
    virtual void SetAI(SingleAIHandle& /*driver*/) {}
    virtual void SwitchCameraFollow(bool /*isOn*/) {}

    /// Only a character in play is hit by blasts, lays bombs and opens bubbles.
    bool IsInPlay() const;
    void PlaceBomb();
    /// Halts the character and takes it out of play, for the end of a match or the debug key.
    void StopCharacter();
    void RecoverCharacter() {}
    /// Ends a stop. A character stopped in a bubble, a death or its way back returns to it, and takes the step of it
    /// whose timer fell due while it stood still; one stopped in mid-hop lands as the hop ends; any other is `Idle`.
    /// A character that was not stopped stays as it is.
    void ResumeAfterStop();

    ObjectRef GetTranBox() const { return m_tranPlayerBox; }
    ObjectRef GetAureole() const { return m_tranAureole; }
    /// This character if `object` is its root, else null.
    Ref<CharacterBase> FromTranGetCharacter(const ObjectRef& object);

    void RewardSorceRefresh() const { m_label.ShowReward(RewardSorce); }
    void PersonalRankingRefresh(int ranking);
    virtual void ShowLog() { m_label.ClearLog(); }
    /// The debug line does not show the speed.
    void ShowLogSpeed() const {}

    // ---- Movement

    /// Only the direction counts. The character keeps going until it is told otherwise.
    virtual void Move(Vec3 direction);
    /// The step of one frame.
    virtual void Update() {}
    Vec3 GetPos() const;
    NodePos GetNodePos() const { return m_nodePos; }
    NodePos CountNodePos();
    void SetPos(NodePos pos);
    /// For when a neighbouring cell has opened.
    void RefreshMoveRectifyBox();

    /// Puts the character into hiding or takes it out.
    void SwitchTransparent(bool isInHide);
    /// The same, if it stands on `pos`.
    void HideRemove(bool isInHide, NodePos pos);
    bool IsTransparent() const { return m_isTransparent; }

    // ---- Props, mounts and skills

    void GetProps(ScreenPropsType kind);
    bool Holds(ScreenPropsType kind) const;
    bool HasSuperForce() const { return Holds(ScreenPropsType::ForceSuper) || Holds(ScreenPropsType::SuperMan); }
    bool HasSuperSpeed() const { return Holds(ScreenPropsType::SpeedSuper) || Holds(ScreenPropsType::SuperMan); }
    bool IsRiding() const { return m_typeRide != ScreenPropsType::Not; }
    /// A tortoise or a saucer, by chance, as its special kind.
    static ScreenPropsType SpecialRide(ScreenPropsType kind);

    void ArrowHandle() { AnimPlay(CharacterAnim::Throw); }
    void SaveOneself();
    void Shield();

    // ---- Blasts, bubbles and coming back

    void CheckExplode(std::span<const ExplodeNodePos> cells);
    /// Leaves the bubble alive.
    virtual void FromHelpResurgence();
    virtual void DieHandle();
    virtual void Resurgence();

    void AddStruckDown();
    void AddAssists() { ++m_intAssists; }
    void AddHelp() { ++m_intHelp; }

    // ---- Who it is

    GamePattern Pattern = GamePattern::Standard;
    bool IsPlayer = false;
    int Index = 0;
    /// 0 or 1; in Personal, the participant's index.
    int Team = 0;
    CharacterType m_type = CharacterType::CharacterA;
    std::string m_strNickName;
    std::shared_ptr<engine::Texture> HeadIcon;
    /// The index of its bombs' skin.
    int IntBombsType = 0;

    // ---- What it can do. Props raise the origin levels up to the maximum ones; the rest is derived.

    int IntOriginSpeed = 0;
    int IntOriginForce = 0;
    int IntOriginBombs = 0;
    int IntMaxSpeed = 0;
    int IntMaxForce = 0;
    int IntMaxBombs = 0;
    /// One entry for each pick-up that is still in effect.
    std::vector<ScreenPropsType> m_listProps;
    ScreenPropsType m_typeRide = ScreenPropsType::Not;
    float MoveSpeed = 0;
    int BombForce = 0;
    int CanPlaceBombsNum = 0;

    // ---- How it is doing

    CharacterAnim State = CharacterAnim::Idle;
    /// Degrees: 0 faces down the map and 90 left.
    float PlayerAngleY = 0;
    /// How near to a cell's centre a computer player has to come.
    float RealSpeed = 0;
    /// Its bombs that are on the map.
    int ScreenBomb = 0;
    /// Whose blast put it into its bubble.
    Ref<CharacterBase> m_TrappedChara;
    /// The bounty on its head, and the bounties that it has collected.
    int RewardSorce = kStartReward;
    int CurScore = 0;
    int IntRanking = kNoRanking;
    int m_intStruckDown = 0;
    int m_intAssists = 0;
    int m_intHelp = 0;

    Ref<engine::Collider> m_capCol;
    Ref<SkillsNodeHandle> skills;

protected:
    /// Cells a second at which a bubble drifts.
    static constexpr float kTrappedSpeed = 0.5f;
    /// How long the fallen stay in sight.
    static constexpr float kLyingSeconds = 2;

    /// Takes the levels from the role's row of the character table.
    virtual void InitProperty() = 0;
    void SetLevels(const CharacterProperty& row);
    /// The colour of the model and the mount, whose alpha is how much of them shows in hiding.
    virtual Color Tint() const = 0;

    /// Where the character would like to go, whether or not it can at the moment.
    virtual Vec3 Heading() const { return m_v3OriginSpeed; }
    /// Hands `velocity` to the body and reacts to the cell that it has got to.
    void UpdataMove(Vec3 velocity);

    /// Called when a timed prop begins or ends.
    virtual void ShowBoosts() {}
    virtual void GetRide(ScreenPropsType kind);
    virtual void RemoveRide(ScreenPropsType kind);

    virtual void TrappedHandle(const Ref<CharacterBase>& owner);
    /// What follows a death once the body has gone.
    virtual void DieGamePatternHandle();

    HeadLabel m_label;
    Ref<engine::RigidBody> m_rigid;
    Ref<MapGrid> ArrMapData;
    std::unique_ptr<MoveRectifyBase> MoveRectify;
    /// The velocity that it wants.
    Vec3 m_v3OriginSpeed;

private:
    void FindParts();
    /// An upright instance of a template that travels with the character.
    ObjectRef Attach(std::string_view path, Vec3 offset) const;
    void TeamHandle();
    void RefreshProperty();
    void AnimPlay(CharacterAnim anim);
    void AnimRidePlay(RideAnim anim) const;
    /// A mount has none of its rider's states.
    void AnimRidePlay(CharacterAnim /*anim*/) const {}
    void CountTransparent();
    bool IsStoppedIn(CharacterAnim state) const {
        return State == CharacterAnim::Immortal && m_stateBeforeStop == state;
    }

    void Roata(Vec3 direction);
    void RideMove();
    bool IsMoving() const { return m_v3OriginSpeed != Vec3(); }
    /// Applies the heading afresh, after a change of state or speed.
    void KeepHeading() { Move(Heading()); }
    void CheckNodeChange();

    void CountBombs();
    void CountForce();
    void CountSpeed();
    void CountLevels();
    void GetBombsNormal();
    void GetForceNormal();
    void GetSpeedNormal();
    void GetSpeedSuper();
    void GetFoceSuper();
    void GetSuperMan();
    void GetPushingHands();
    /// Holds `kind` for a time, calling `recount` when that begins and when it ends.
    void GetTimed(ScreenPropsType kind, float seconds, void (CharacterBase::*recount)());
    void GetShield();
    void RemoveShield();
    void RemoveProps(ScreenPropsType kind);

    /// A saucer's rider passes over boxes, bombs and props.
    bool IsFlyingHigh() const;
    void SwitchAltitude(bool isHigh);
    void LiftModel(float height, float seconds, Callback<> onArrival);
    void BeginHop();
    void EndHop();
    void RideBeHit();
    void RideInfoSet();
    void FinishMounting();
    void FinishDismounting();
    void CountRideLook();
    void CountRideEffect();

    void BeHit(const Ref<CharacterBase>& owner);
    void MakeBubble();
    void BurstBubble(float effectHeight);
    void ReturnToPlay();
    void Respawn();

    ObjectRef m_tranPlayerBox;
    ObjectRef m_tranAngle;
    ObjectRef m_tranCharacter;
    ObjectRef m_tranAureole;
    ObjectRef m_tranGround;
    ObjectRef m_objShadow;
    Ref<engine::Animator> m_anim;
    Ref<engine::Material> m_mat;
    Ref<engine::Material> m_matAureole;
    std::shared_ptr<engine::Shader> ShaderTransparent;
    std::shared_ptr<engine::Shader> ShaderNormal;

    NodePos m_nodePos;
    NodePos m_nodePosLast;
    bool m_isInHide = false;
    bool m_isTransparent = false;

    ObjectRef m_objRide;
    ObjectRef m_tranEffect;
    Ref<engine::Animator> m_animRide;
    Ref<engine::Material> m_matRide;
    Ref<FlyAnimMono> m_flyMono;
    float m_intRideSpeed = 0;

    ObjectRef m_objShield;
    /// The end of each shield that it holds, the soonest first.
    std::vector<strDelay> m_listShieldEnd;
    ObjectRef m_objTrappedBall;
    strDelay m_delSelfHelp;

    /// The state that a stop interrupted, and whether that state's timer fell due while it lasted.
    std::optional<CharacterAnim> m_stateBeforeStop;
    bool m_isStepDue = false;
};

}  // namespace proDrav
