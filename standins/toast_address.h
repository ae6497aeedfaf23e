#pragma once

/// Where the stand-in library sends its toasts, for the stand-in host to show.
namespace standins {

inline constexpr const char* kOverlayObject = "StandInHost";
inline constexpr const char* kToastMessage = "ShowToast";

}  // namespace standins
