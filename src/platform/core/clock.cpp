/*
 * Each call looks up the current engine's clock afresh, so no state is kept here.
 */
#include "platform/core/clock.h"

#include "platform/core/engine.h"

namespace platform {

// The clock's double is narrowed: from 2^18 s on, neighbouring floats lie at least 1/32 s apart.
float Time::time() { return static_cast<float>(Engine::Current().clock().time()); }
float Time::deltaTime() { return Engine::Current().clock().deltaTime(); }
float Time::timeScale() { return Engine::Current().clock().timeScale(); }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Engine::Current().clock().SetTimeScale(scale); }
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime(); }
std::int64_t Time::frameCount() { return Engine::Current().clock().frameCount(); }

}  // namespace platform
