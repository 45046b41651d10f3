#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// The place to ask the player for a review in the store.
class StoreReviewMgr : public Engine::Behaviour {
public:
    /// The one manager, made on first use on an object that survives scene loads.
    static Engine::Ref<StoreReviewMgr> Instance();

    /// Does nothing: this platform has no review dialogue.
    void GoToCommnet(const std::string& /*appid*/) {}

    static void Describe(Core::TypeBuilder<StoreReviewMgr>& type);

private:
    static inline Engine::Ref<StoreReviewMgr> _instance;
};
