/*
 * Reads typed values out of the text properties and plays the parts that go beyond a plain answer:
 * adverts, log and toasts. Adverts run as one task on the library's thread, while logs and toasts
 * are handled on the caller's.
 */
#include "kivsdk/library.h"

#include <charconv>
#include <cstdio>

#include "toast_address.h"

namespace kivsdk {
namespace {

/// A device's log cuts its lines too.
constexpr int kMaxLogBytes = 4000;

}  // namespace

MapStore::Entries Library::DefaultProperties() {
    return {{"appName", "Morvat"}, {"packageName", "morvat"}, {"versionName", "1.0"},
            {"versionCode", "1"},  {"model", "Desktop"},      {"osVersion", "Linux"}};
}

std::int64_t Library::NumberProperty(Text key, std::int64_t fallback) const {
    const std::string text = Property(key).value_or("");
    // from_chars leaves fallback as it was when no number can be read or it overflows; "12px"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool Library::FlagProperty(Text key, bool fallback) const {
    const std::optional<std::string> text = Property(key);
    return text ? *text == "true" : fallback;
}

void Library::PlayAdvert(int id, AdCallback success, AdCallback reward, AdCallback closed) {
    // Checked when the advert is asked for, so muting later does not stop one already queued.
    if (m_isMuted) return;
    m_thread.Post([=, this] {
        // Two maps, because one that has been handed out must not grow between the reads of its size and entries.
        const Map shown = m_maps.Create({{"adType", "1"}, {"ecpm", "0"}});
        const Map watched = m_maps.Create({{"adType", "1"}, {"ecpm", "0"}, {"watchFinish", "true"}});
        // One task makes all three calls, so no other answer comes between them.
        if (success) success(id, shown);
        if (reward) reward(id, watched);
        if (closed) closed(id, watched);
        // The maps last only until the callbacks return, so a callback must copy what it wants to
        // keep.
        m_maps.Free(shown);
        m_maps.Free(watched);
    });
}

void Library::PrintLog(int priority, Text tag, Text text) const {
    if (!m_isMuted && tag && text) std::fprintf(stderr, "%s/%d: %.*s\n", tag, priority, kMaxLogBytes, text);
}

void Library::ShowToast(Text text) const { m_sendMessage(standins::kOverlayObject, standins::kToastMessage, text); }

}  // namespace kivsdk
