#pragma once

#include "sdk/native/kivsdk_abi.h"

/// What the stand-in library exports beyond the platform's interface, so that tests can see what crossed the
/// boundary and play the library's part.
namespace kivsdk {

#pragma GCC visibility push(default)
extern "C" {

/// Visits and forgets the latest calls, oldest first. Each reads like `Kivsdk_jumpMarket(0, "path", fn)`.
void StandIn_takeCalls(void (*visit)(void* context, Text call), void* context);
/// A function that the latest call of an entry point was given, counted among its functions; null for none.
Signal StandIn_callbackOf(Text entryPoint, int index);
/// While muted, the library records its calls but gives no answers and writes no log.
void StandIn_setMuted(Bool isMuted);
void StandIn_setProperty(Text key, Text value);
/// Returns when every answer that is due has been given.
void StandIn_settle();
/// How many maps exist.
int StandIn_mapCount();
}
#pragma GCC visibility pop

}  // namespace kivsdk
