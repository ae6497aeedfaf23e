#pragma once

#include <atomic>
#include <cstdint>

#include "answer_thread.h"
#include "engine/host/native_library.h"
#include "kivsdk/journal.h"
#include "kivsdk/map_store.h"

namespace kivsdk {

/// The stand-in library's state, from its loading to its unloading. Any thread may call it. It plays a phone on
/// which every advert is watched to its end and there is no network.
class Library {
public:
    explicit Library(engine::NativeLibrary::MessageSender sendMessage) : m_sendMessage(sendMessage) {}

    MapStore& Maps() { return m_maps; }
    Journal& Calls() { return m_journal; }

    std::optional<std::string> Property(Text key) const { return m_maps.Get(m_properties, key); }
    std::int64_t NumberProperty(Text key, std::int64_t fallback) const;
    bool FlagProperty(Text key, bool fallback) const;
    void SetProperty(Text key, Text value) { m_maps.Set(m_properties, key, value); }

    /// Calls back from the library's thread, when there is a callback. Texts must be literals.
    template <class... Params, class... Args>
    void Answer(void (*callback)(Params...), Args... args) {
        if (callback && !m_isMuted) m_thread.Post([=] { callback(args...); });
    }

    void PlayAdvert(int id, AdCallback success, AdCallback reward, AdCallback closed);

    void SetMainThreadRequest(Signal request) { m_requestMainThread = request; }
    /// Asks for the main thread once, as a start-up with work for it would.
    void Start() { Answer(m_requestMainThread.load()); }

    void PrintLog(int priority, Text tag, Text text) const;
    void ShowToast(Text text) const;

    void SetMuted(bool isMuted) { m_isMuted = isMuted; }
    void Settle() { m_thread.Settle(); }
    void Stop() { m_thread.Stop(); }

private:
    static MapStore::Entries DefaultProperties();

    engine::NativeLibrary::MessageSender m_sendMessage;
    MapStore m_maps;
    Map m_properties = m_maps.Create(DefaultProperties());
    Journal m_journal{m_maps};
    std::atomic<Signal> m_requestMainThread = nullptr;
    std::atomic<bool> m_isMuted = false;
    standins::AnswerThread m_thread;
};

}  // namespace kivsdk
