#pragma once

#include "framework/engine_names.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

/// The engine's controls by their short names. A file that uses one includes its header too.
namespace proDrav {

using engine::Button;
using engine::Image;
using engine::RawImage;
using engine::Text;

}  // namespace proDrav
