/*
 * Counts a text or a bar from one number to another over time. Both public functions build a
 * display callback, bind it to their widget and leave the rest to Count.
 */
#include "ui/settlement/counting.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/g_tween.h"

namespace proDrav {
namespace {

void Count(int from, int to, float seconds, const Callback<float>& show, Callback<> onDone) {
    // The start value is drawn here, so the widget does not show its old content until the tween's
    // first step.
    show(static_cast<float>(from));
    GTween::To(from, to, seconds, show, std::move(onDone));
}

}  // namespace

void CountText(const Ref<Text>& text, int from, int to, float seconds, Callback<> onDone, std::string prefix) {
    const auto show = [text, prefix = std::move(prefix)](float value) {
        // The cast drops the fraction, so 7.9 still reads 7.
        text->SetText(prefix + std::to_string(static_cast<long long>(value)));
    };
    Count(from, to, seconds, text->Bind(show), std::move(onDone));
}

void CountBar(const Ref<Image>& bar, const Ref<Text>& label, int full, int from, int to, float seconds,
              Callback<> onDone) {
    // The value is divided by full, which must therefore not be 0.
    const auto show = [bar, label, full](float value) {
        bar->SetFillAmount(value / static_cast<float>(full));
        if (label) label->SetText(fmt::format("{}/{}", static_cast<long long>(value), full));
    };
    Count(from, to, seconds, bar->Bind(show), std::move(onDone));
}

}  // namespace proDrav
