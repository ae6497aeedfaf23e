#include "framework/audio_handle.h"
#include "framework/camera_handle.h"
#include "framework/main_mono.h"
#include "framework/math_handle.h"
#include "framework/picture_handle.h"
#include "framework/tools_manager.h"

namespace proDrav {

// ---- Sound

void ToolsManager::PlayBgAudio(Music index, bool /*loop*/) { AH->PlayBGIndex(index); }
void ToolsManager::PlayAudio(Sound index, bool loop, float pitch) { AH->PlayIndex(index, loop, pitch); }
void ToolsManager::StopAudio(Sound index) { AH->StopIndex(index); }
void ToolsManager::StopAudtioAtAll() { AH->StopAtAll(); }
void ToolsManager::SwitchBgAudio(bool isOn) { AH->SwitchBgAudio(isOn); }
void ToolsManager::SwitchAudioAtAll(bool isOn) { AH->SwitchAudioAtAll(isOn); }
std::shared_ptr<engine::AudioClip> ToolsManager::GetAudio(Sound index) const { return AudioHandle::GetAudio(index); }

// ---- Camera

void ToolsManager::SetCamera(Vec3 position) { CaH->SetCameraPos(position); }
void ToolsManager::CameraMandatoryStop() { CaH->SetMandatoryStop(); }
void ToolsManager::SetMandatoryCamera(Vec3 position) { CaH->SetMandatoryCamera(position); }
void ToolsManager::SetMandatoryCameraRota(Vec3 euler) { CaH->SetMandatoryCameraRota(euler); }
void ToolsManager::SetMandatoryCameraLocalPos(Vec3 position) { CaH->SetMandatoryCameraLocalPos(position); }
void ToolsManager::SetAnimCamera2(Vec3 position) { CaH->AnimSetToPos2(position); }
void ToolsManager::ThirdPersonCameraRota(Vec3 turn) { CaH->ThirdPersonCameraRota(turn); }
void ToolsManager::CameraShake(float range, float time) { CaH->CameraShake(range, time); }
Vec3 ToolsManager::GetCameraPos() const { return CaH->GetCameraPos(); }
float ToolsManager::GetFieldOfView() const { return CaH->GetFieldOfView(); }
void ToolsManager::SetFieldOfView(float view, float time) { CaH->SetFieldOfView(view, time); }
void ToolsManager::SetMandatoryFieldOfView(float view) { CaH->SetMandatoryFieldOfView(view); }
void ToolsManager::SetCamOrthographicSize(float size) { CaH->SetCamOrthographicSize(size); }
void ToolsManager::AnimSetCamOrthographicSize(float size, float time) { CaH->AnimSetCamOrthographicSize(size, time); }
void ToolsManager::SetCameraDepth(int depth) { CaH->SetCameraDepth(depth); }
void ToolsManager::SetCameraParent(const ObjectRef& parent) { CaH->SetCameraParent(parent); }
void ToolsManager::SwitchCameraEnable(bool isEnabled) { CaH->SwitchCameraEnable(isEnabled); }
void ToolsManager::SetCamProjection(bool isOrthographic) { CaH->SetCamProjection(isOrthographic); }
void ToolsManager::SetClearFlags(int flags) { CaH->SetClearFlags(flags); }

void ToolsManager::SetAnimCameraPos(Vec3 position, float time, Callback<> callback) {
    CaH->AnimSetToPos(position, time, std::move(callback));
}

void ToolsManager::SetAnimCameraPosRota(Vec3 position, float time, Vec3 euler, Callback<> callback) {
    CaH->AnimSetToPosRota(position, time, euler, std::move(callback));
}

void ToolsManager::SetAnimCameraPosRota2(Vec3 position, float time, Vec3 euler, Callback<> callback) {
    SetAnimCameraPosRota(position, time, euler, std::move(callback));
}

void ToolsManager::AnimSetToLocalPosRota(Vec3 position, float time, Vec3 euler, Callback<> callback) {
    CaH->AnimSetToLocalPosRota(position, time, euler, std::move(callback));
}

void ToolsManager::AnimSetToRota(Vec3 euler, float time, Callback<> callback) {
    CaH->AnimSetToRota(euler, time, std::move(callback));
}

void ToolsManager::FixedUpdata() {
    if (CaH) CaH->FixedUpdata();
}

// ---- Pictures

void ToolsManager::SavePictrue(const engine::Texture& picture, std::string_view name) const {
    PictureHandle::SavePictrue(picture, name);
}

void ToolsManager::SavePictrue(const engine::RenderTexture& source, std::string_view name) const {
    PictureHandle::SavePictrue(source, name);
}

std::shared_ptr<engine::Texture> ToolsManager::ReadPictrue(std::string_view name, Vec2 size) const {
    return PictureHandle::ReadPictrue(name, size);
}

void ToolsManager::GetPictrue(int index, const Ref<engine::RawImage>& raw) const { Com->ReadPictrue(index, raw); }

// ---- Maths and conversion

Vec2 ToolsManager::GetPanelReferenceResolution() const { return MH->PanelReferenceResolution; }
Vec3 ToolsManager::Pos3D2Panel(Vec3 world) const { return MathHandle::Pos3D2Panel(world); }
Vec3 ToolsManager::Pos3D2PanelLandscape(Vec3 world) const { return MathHandle::Pos3D2PanelLandscape(world); }
int ToolsManager::Str2Int(std::string_view text) const { return MathHandle::Str2Int(text); }
float ToolsManager::Str2Float(std::string_view text) const { return MathHandle::Str2Float(text); }
Vec2 ToolsManager::RotaFormCenterXY(float angle, Vec2 v) const { return MathHandle::RotaFormCenterXY(angle, v); }
Vec3 ToolsManager::RotaFormCenterXY(float angle, Vec3 v) const { return MathHandle::RotaFormCenterXY(angle, v); }
Vec3 ToolsManager::RotaFormCenterXZ(float angle, Vec3 v) const { return MathHandle::RotaFormCenterXZ(angle, v); }

Vec3 ToolsManager::Pos3D2PanelLandscapeWidth2248(Vec3 world) const {
    return MathHandle::Pos3D2PanelLandscapeWidth2248(world);
}

std::string ToolsManager::DateTime2String(const engine::DateTime& date) const {
    return MathHandle::DateTime2String(date);
}

engine::DateTime ToolsManager::String2DateTime(std::string_view text) const {
    return MathHandle::String2DateTime(text);
}

Vec3 ToolsManager::GetIntersectionXY(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) const {
    return MathHandle::GetIntersectionXY(aStart, aEnd, bStart, bEnd);
}

Vec3 ToolsManager::GetIntersectionXZ(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) const {
    return MathHandle::GetIntersectionXZ(aStart, aEnd, bStart, bEnd);
}

Vec3 ToolsManager::rtRoundLine(Vec3 axis, Vec3 point, float radians) const {
    return MathHandle::rtRoundLine(axis, point, radians);
}

bool ToolsManager::IsInSidePloy(std::span<const Vec2> polygon, Vec2 point) const {
    return MathHandle::IsInSidePloy(polygon, point);
}

}  // namespace proDrav
