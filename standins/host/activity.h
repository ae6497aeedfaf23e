#pragma once

#include <memory>

#include "answer_thread.h"
#include "engine/core/ref.h"
#include "engine/host/host_object.h"
#include "host/video_answer.h"

namespace standins {

class Overlay;

/// What a phone's activity would be to the game. It takes calls on the main thread, shows them on its `Overlay`,
/// and answers from a thread of its own. The host bridge owns it.
///
/// On a stepped clock a call returns only when that thread has answered, so the frame in which the game hears of it
/// never depends on the scheduler.
class Activity final : public engine::HostObject {
public:
    /// Becomes the current run's host.
    static void Launch();
    /// Null when the run has no stand-in host.
    static std::shared_ptr<Activity> Current();

    Activity();

    void SetVideoAnswer(VideoAnswer answer) { m_videoAnswer = answer; }

private:
    void DefineAdverts();
    void DefineServices();
    void DefineUserCenter();

    void ShowVideo(const engine::HostHandle& listener);
    void AnswerVideo(const engine::HostHandle& listener, bool isWatched);
    void Answer(std::function<void()> answer);

    engine::Ref<Overlay> m_overlay;
    VideoAnswer m_videoAnswer;
    AnswerThread m_thread;
};

}  // namespace standins
