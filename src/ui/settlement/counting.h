#pragma once

#include <string>

#include "ui/framework/ui_names.h"

/// What the two result screens share: their pace, and numbers that count up.
namespace proDrav {

/// Everything on a result screen has come to rest after this long. What moves in two legs gives each a half.
inline constexpr float kCountSeconds = 3;
inline constexpr float kLegSeconds = kCountSeconds / 2;

/// Shows `from` at once and counts on to `to`, each number after `prefix`. It ends silently with the text.
void CountText(const Ref<Text>& text, int from, int to, float seconds, Callback<> onDone = nullptr,
               std::string prefix = "");

/// The same for a bar that is full at `full`. With a `label`, that reads "value/full".
void CountBar(const Ref<Image>& bar, const Ref<Text>& label, int full, int from, int to, float seconds,
              Callback<> onDone = nullptr);

}  // namespace proDrav
