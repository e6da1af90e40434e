/*
 * Logs the request to release memory and does nothing else.
 */
#include "platform/MemoryRelease.h"

#include "platform/ServiceLog.h"

namespace platform {

void MemoryRelease::release() { log_.add("memory", "release"); }

}  // namespace platform
