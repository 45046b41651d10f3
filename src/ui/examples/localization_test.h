#pragma once

#include "platform/scene/behaviour.h"

namespace Tarn::Example {

/// Starts the localisation and logs one text in each language. It leaves Japanese as the stored language.
class LocalizationTest : public Engine::Behaviour {
public:
    void OnCreate() override;
    void OnBegin() override;

    static void Describe(Core::TypeBuilder<LocalizationTest>& type);
};

}  // namespace Tarn::Example
