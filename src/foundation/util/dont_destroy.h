#pragma once

#include "platform/scene/behaviour.h"

namespace Tarn::Util {

/// Makes its object survive scene loads, from its first frame on.
class DontDestroy : public Engine::Behaviour {
public:
    void OnBegin() override;

    static void Describe(Core::TypeBuilder<DontDestroy>& type);
};

}  // namespace Tarn::Util
