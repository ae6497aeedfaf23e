#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "framework/engine_names.h"
#include "framework/game_enums.h"
#include "framework/l_str.h"
#include "framework/str_delay.h"

namespace engine {
class AudioClip;
class Material;
class RawImage;
class RenderTexture;
class Texture;
struct DateTime;
}  // namespace engine

namespace proDrav {

class AudioHandle;
class CameraHandle;
class DelayHandle;
class EffectHandle;
class MainMono;
class MathHandle;
class PictureHandle;

/// The one door to the framework's services, which it owns: delayed calls, sound, effects, the camera, pictures and
/// maths. Their own headers tell the details. One in a run, reached as `Tools()`; usable after `Init`.
class ToolsManager final : public engine::Tracked {
public:
    static ToolsManager& Instance() { return engine::RunLocal<ToolsManager>(); }

    ToolsManager();
    ~ToolsManager() override;

    void SetComponent(const Ref<MainMono>& com) { Com = com; }
    void Init();
    void RemoveAtAll();

    // ---- Objects and resources. A missing object is ignored; a missing resource gives null and no log line.

    void SwitchObj(const ObjectRef& object, bool isActive) const;
    void DestroyObj(const ObjectRef& object) const;
    void DestroyObj(engine::Component* component) const;

    template <class T>
    Ref<T> GetOrAddComponent(const ObjectRef& object) const {
        const Ref<T> existing = object->Get<T>();
        return existing ? existing : object->Add<T>();
    }

    /// An instance of the template at `path`.
    ObjectRef ResourcesLoad(std::string_view path, Vec3 position = {}, Quat rotation = {1, 0, 0, 0},
                            const ObjectRef& parent = nullptr) const;
    std::shared_ptr<engine::Texture> ResourcesLoadTexture(std::string_view path) const;
    /// A copy of its own for every caller.
    std::shared_ptr<engine::Material> ResourcesLoadMaterial(std::string_view path) const;

    template <class T>
    std::shared_ptr<T> ResourcesLoadOther(std::string_view path) const {
        return engine::Resources().Load<T>(path);
    }

    engine::Tween NumChange(float statr, float end, float time, Callback<float> callback) const;

    /// Scrambles the bytes in place. Doing it twice restores them.
    static std::string& Decode(std::string& bytes);
    static bool EncryptFile(const std::string& path);

    // ---- Delayed calls

    strDelay DelayCall(float time, Callback<> callback);
    strDelay DelayCallUnScale(float time, Callback<> callback);
    void RemoveDelay(const strDelay& delay);
    void RemoveAllDelay();
    void ShowDelayLog() const;

    // ---- Sound

    /// Music always loops, whatever `loop` says.
    void PlayBgAudio(Music index, bool loop = false);
    void PlayAudio(Sound index, bool loop = false, float pitch = 1);
    void StopAudio(Sound index);
    void StopAudtioAtAll();
    void SwitchBgAudio(bool isOn);
    void SwitchAudioAtAll(bool isOn);
    std::shared_ptr<engine::AudioClip> GetAudio(Sound index) const;

    // ---- Effects, named by their path below "Effect/". Without a life time one stays until it is hidden.

    ObjectRef ShowEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                         const ObjectRef& parent = nullptr, const Callback<ObjectRef>& callback = nullptr);
    ObjectRef ShowEffectPool(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                             const ObjectRef& parent = nullptr, const Callback<ObjectRef>& callback = nullptr);
    /// From the bundle `name` instead.
    void ShowTextEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds, const ObjectRef& parent,
                        std::string text, Callback<ObjectRef> callback = nullptr);
    void HideEffect(const ObjectRef& effect);
    void HidePoolEffect(std::string_view name);
    void RemoveAtAllEffect();

    // ---- Camera. A move asked for while another runs is dropped; the "mandatory" ones stop that first.

    /// One step of following `position`.
    void SetCamera(Vec3 position);
    void CameraMandatoryStop();
    void SetMandatoryCamera(Vec3 position);
    void SetMandatoryCameraRota(Vec3 euler);
    void SetMandatoryCameraLocalPos(Vec3 position);
    void SetAnimCameraPos(Vec3 position, float time, Callback<> callback = nullptr);
    void SetAnimCameraPosRota(Vec3 position, float time, Vec3 euler, Callback<> callback = nullptr);
    void SetAnimCameraPosRota2(Vec3 position, float time, Vec3 euler, Callback<> callback = nullptr);
    void AnimSetToLocalPosRota(Vec3 position, float time, Vec3 euler, Callback<> callback = nullptr);
    void AnimSetToRota(Vec3 euler, float time, Callback<> callback = nullptr);
    void SetAnimCamera2(Vec3 position);
    void ThirdPersonCameraRota(Vec3 turn);
    void CameraShake(float range, float time);
    void FixedUpdata();
    Vec3 GetCameraPos() const;
    float GetFieldOfView() const;
    void SetFieldOfView(float view, float time);
    void SetMandatoryFieldOfView(float view);
    void SetCamOrthographicSize(float size);
    void AnimSetCamOrthographicSize(float size, float time);
    void SetCameraDepth(int depth);
    void SetCameraParent(const ObjectRef& parent);
    void SwitchCameraEnable(bool isEnabled);
    void SetCamProjection(bool isOrthographic);
    void SetClearFlags(int flags);

    // ---- Pictures in the data folder

    void SavePictrue(const engine::Texture& picture, std::string_view name) const;
    void SavePictrue(const engine::RenderTexture& source, std::string_view name) const;
    std::shared_ptr<engine::Texture> ReadPictrue(std::string_view name, Vec2 size) const;
    void GetPictrue(int index, const Ref<engine::RawImage>& raw) const;
    PictureHandle& Pictures() const { return *PH; }

    // ---- Maths and conversion

    Vec2 GetPanelReferenceResolution() const;
    Vec3 Pos3D2Panel(Vec3 world) const;
    Vec3 Pos3D2PanelLandscape(Vec3 world) const;
    Vec3 Pos3D2PanelLandscapeWidth2248(Vec3 world) const;
    int Str2Int(std::string_view text) const;
    float Str2Float(std::string_view text) const;
    std::string DateTime2String(const engine::DateTime& date) const;
    engine::DateTime String2DateTime(std::string_view text) const;
    Vec3 GetIntersectionXY(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) const;
    Vec3 GetIntersectionXZ(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) const;
    Vec2 RotaFormCenterXY(float angle, Vec2 v) const;
    Vec3 RotaFormCenterXY(float angle, Vec3 v) const;
    Vec3 RotaFormCenterXZ(float angle, Vec3 v) const;
    Vec3 rtRoundLine(Vec3 axis, Vec3 point, float radians) const;
    bool IsInSidePloy(std::span<const Vec2> polygon, Vec2 point) const;

    Ref<MainMono> Com;
    LStr Str;

private:
    std::unique_ptr<PictureHandle> PH;
    std::unique_ptr<DelayHandle> DH;
    std::unique_ptr<AudioHandle> AH;
    std::unique_ptr<EffectHandle> EH;
    std::unique_ptr<CameraHandle> CaH;
    std::unique_ptr<MathHandle> MH;
};

inline ToolsManager& Tools() { return ToolsManager::Instance(); }

}  // namespace proDrav
