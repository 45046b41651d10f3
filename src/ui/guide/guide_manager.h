#pragma once

#include "foundation/components/component_singleton.h"

namespace Tarn::UI::Guide {

/// The place for what an application's tutorials share. The guide itself keeps nothing here.
class GuideManager : public ComponentSingleton<GuideManager> {
public:
    void Init() {}

    static void Describe(Core::TypeBuilder<GuideManager>& type);
};

}  // namespace Tarn::UI::Guide
