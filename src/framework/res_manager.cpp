/*
 * Builds resource paths from fixed prefixes plus a number or name, and loads what is there from
 * the engine's resources. Templates and textures go through `Load`, materials through
 * `LoadMaterial`, and numbered picture series through `LoadSheet`. Numbers are appended without
 * padding, so asset names must match exactly.
 */
#include "framework/res_manager.h"

#include "engine/assets/binary_asset.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace proDrav {
namespace {

using engine::Template;
using engine::Texture;
using engine::TexturePtr;

// The default type is needed because a suffix that is left out cannot be deduced; it then adds
// nothing to the path. With a number, `LoadLv(3)` asks for "LV/Lv_3".
template <class T, class Suffix = std::string_view>
std::shared_ptr<T> Load(std::string_view path, Suffix suffix = {}) {
    return engine::Resources().Load<T>(fmt::format("{}{}", path, suffix));
}

// Goes through `Material::LoadCopy` instead of the plain `Load` that the other resources use.
template <class Suffix = std::string_view>
ResManager::MaterialPtr LoadMaterial(std::string_view path, Suffix suffix = {}) {
    return engine::Material::LoadCopy(engine::Resources(), fmt::format("{}{}", path, suffix));
}

std::vector<TexturePtr> LoadSheet(std::string_view folder) {
    // The count so far is also the next number to try, so the first gap ends the sheet: with 0, 1
    // and 3 present the result is two pictures, and without 0 it is empty.
    std::vector<TexturePtr> sprites;
    while (TexturePtr sprite = Load<Texture>(folder, sprites.size())) sprites.push_back(std::move(sprite));
    return sprites;
}

}  // namespace

std::optional<std::string> ResManager::LoadDataConfig(std::string_view path) const {
    const auto table = Load<engine::BinaryAsset>(path);
    if (table && !table->bytes.empty()) return table->bytes;

    // A missing table logs both lines and an empty one only the second, which tells the cases
    // apart although the caller gets no value in either.
    if (!table) engine::LogError("Cannot find data config, path: {}", path);
    engine::LogError("Cannot find data in path: {}", path);
    return std::nullopt;
}

ResManager::TemplatePtr ResManager::LoadLv(int lv) const { return Load<Template>("LV/Lv_", lv); }
ResManager::TemplatePtr ResManager::LoadJiGuang(int index) const {
    return Load<Template>("Prop/JiGuang/laser_", index);
}
ResManager::TemplatePtr ResManager::LoadPlant(int index) const { return Load<Template>("Fruit/Fort", index); }
ResManager::TemplatePtr ResManager::LoadEnemyCreate() const { return Load<Template>("EnemyCreate"); }
ResManager::TemplatePtr ResManager::LoadPlayerSkin(int index) const {
    return Load<Template>("PlayerSkin/PlayerSkin_", index);
}
// Takes a name and looks under "Prefabs/PlayerSkin/", whereas `LoadPlayerSkin` takes a number and
// looks under "PlayerSkin/".
ResManager::TemplatePtr ResManager::LoadSkin(std::string_view name) const {
    return Load<Template>("Prefabs/PlayerSkin/", name);
}
ResManager::TemplatePtr ResManager::LoadSkinUIItem(std::string_view name) const { return Load<Template>("UI/", name); }

ResManager::MaterialPtr ResManager::LoadQiuKuangMaterial(int id) const {
    return LoadMaterial("Material/QiuKuang_", id);
}
ResManager::MaterialPtr ResManager::LoadGoldMaterial() const { return LoadMaterial("Material/JinShu"); }
// This and the next method read from "Materials/", the two above from "Material/".
ResManager::MaterialPtr ResManager::LoadPlaneMateril(int id) const { return LoadMaterial("Materials/plane", id); }
ResManager::MaterialPtr ResManager::LoadQiangMateril(int id) const { return LoadMaterial("Materials/qiang", id); }

TexturePtr ResManager::LoadBgImg(int id) const { return Load<Texture>("UI/beijing", id); }
TexturePtr ResManager::LoadSkinBgImg(int id) const { return Load<Texture>("UI/Skin/pf_", id); }
// Shares its "UI/" prefix with `LoadSkinUIItem`, but asks for a texture instead of a template.
TexturePtr ResManager::LoadSprits(std::string_view name) const { return Load<Texture>("UI/", name); }
// An id of 2 asks for "UI/sign_2", the same path as `LoadSprits("sign_2")`.
TexturePtr ResManager::LoadSignSprits(int id) const { return Load<Texture>("UI/sign_", id); }

std::vector<TexturePtr> ResManager::LoadPlayerSprits() const { return LoadSheet("UI/KWPF_Players/"); }
std::vector<TexturePtr> ResManager::LoadPackSprits() const { return LoadSheet("UI/KWPF_Packs/"); }
TexturePtr ResManager::LoadToolSprits(int id) const { return Load<Texture>("UI/ToolTj/", id); }
TexturePtr ResManager::LoadJGSprits(int id) const { return Load<Texture>("UI/Skin/JGSkinTj/", id); }
TexturePtr ResManager::LoadSkinSprits(int id) const { return Load<Texture>("UI/Skin/PlayerSkinTj/", id); }

}  // namespace proDrav
