// Registers the advert kinds and their shared flag with the runtime.
#pragma once

namespace tv {
class Runtime;
void registerAdKinds(Runtime& runtime);
}  // namespace tv
