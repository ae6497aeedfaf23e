/*
 * Fetches pictures in routines and hands them to raw images, buttons or callbacks once they
 * arrive. Saved pictures take the same road as remote ones, through file URLs. `LoadImage` and
 * `ReadNetImage` share `FetchPicture`, where null means failure, and differ in their answer to it:
 * a fall-back picture or silence. `ReadNetImage2` has its own routine, which also unloads unused
 * resources.
 */
#include "engine/core/log.h"
#include "engine/net/fetch.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/main_mono.h"
#include "framework/picture_handle.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

using engine::RawImage;
using engine::Routine;
using engine::Texture;
using engine::TexturePtr;
using engine::WebReply;
using engine::WebRequest;

/// Houses up to this number may ship with the game.
constexpr int kLastShippedHouse = 36;
constexpr std::string_view kFallbackPicture = "Default/6666667";
constexpr float kBreathSeconds = 0.01f;

// Null covers both a failed request and a body that is no picture, so callers need a single test.
TexturePtr PictureIn(const WebReply& reply) { return reply.IsError() ? nullptr : Texture::FromFileBytes(reply.body); }

std::string UrlOf(std::string_view pictureName) { return "file:///" + PictureHandle::PathOf(pictureName); }

// The URL is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine FetchPicture(std::string url, Callback<TexturePtr> onFetched) {
    const WebReply reply = co_await engine::Fetch(WebRequest::Get(url));
    onFetched(PictureIn(reply));
}

Routine FetchAndTidy(std::string url, Ref<RawImage> raw) {
    const WebReply reply = co_await engine::Fetch(WebRequest::Get(url));
    if (reply.IsNetworkError()) {
        engine::Log("{}", reply.error);
        co_return;
    }
    const TexturePtr picture = Texture::FromFileBytes(reply.body);
    co_await engine::WaitSeconds(kBreathSeconds);
    if (raw) raw->SetTexture(picture);
    co_await engine::WaitSeconds(kBreathSeconds);
    // Comes after the new picture is set, when the raw image no longer holds its old one.
    engine::Resources().UnloadUnused();
}

}  // namespace

// `raw` must be alive at the call. House 12 is looked for as "LobbyPicture/house12" first and as a
// saved file only if that leaves no texture; house 40 goes straight to the file.
void MainMono::ReadPictrue(int index, const Ref<RawImage>& raw) {
    if (index <= kLastShippedHouse) {
        raw->LoadTexture("LobbyPicture/house" + std::to_string(index));
        if (raw->GetTexture()) return;
    }
    LoadImage(UrlOf(PictureHandle::HouseName(index)), raw);
}

void MainMono::ReadWinPictrue(const Ref<RawImage>& raw) { LoadImage(UrlOf(PictureHandle::kWinName), raw); }

void MainMono::LoadImage(const std::string& url, const Ref<RawImage>& raw) {
    const auto onFetched = [raw](const TexturePtr& picture) {
        if (raw) raw->SetTexture(picture ? picture : Tools().ResourcesLoadTexture(kFallbackPicture));
    };
    StartRoutine(FetchPicture(url, Bind(onFetched)));
}

void MainMono::ReadNetImage(const std::string& url, Callback<TexturePtr> callback) {
    const auto onFetched = [callback = std::move(callback)](const TexturePtr& picture) {
        if (picture) callback(picture);
    };
    StartRoutine(FetchPicture(url, Bind(onFetched)));
}

void MainMono::ReadNetImage2(const std::string& url, Vec2 /*size*/, const Ref<RawImage>& raw) {
    StartRoutine(FetchAndTidy(url, raw));
}

void MainMono::CheckSDKButton(const Ref<engine::Button>& button, const std::string& url) {
    const auto show = [button](const TexturePtr& picture) {
        const Ref<engine::Image> image = button->Object().Get<engine::Image>();
        // The texture must be set before `SetNativeSize`, which takes its size from it. Activation
        // comes last, so the button does not appear with its earlier look. After a failed fetch
        // none of this runs.
        image->SetTexture(picture);
        image->SetNativeSize();
        button->Object().SetActive(true);
    };
    ReadNetImage(url, button->Bind(show));
}

}  // namespace proDrav
