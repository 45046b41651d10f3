/*
 * Runs each active GuiBehaviour once in the layout stage and keeps what it drew in a Surface of
 * its own, from which painting, hit tests and text queries are answered later. A behaviour enters
 * the list through OnLoaded and leaves it after a run that finds it destroyed.
 */
#include "platform/gui/gui_behaviour.h"

#include <algorithm>

#include "platform/gui/surface_impl.h"
#include "platform/scene/loop.h"

namespace Engine {
namespace {

/// The service that calls the behaviours and draws what they ask for.
class GuiSystem final : public Painter {
public:
    GuiSystem() {
        Loop::Current().Schedule(Stage::Layout, [this] { Run(); });
    }

    void Add(GuiBehaviour& behaviour) { entries_.push_back({behaviour}); }

    std::span<const GuiText> TextsOf(const GuiBehaviour& behaviour) const {
        for (const Entry& entry : entries_) {
            // An inactive behaviour has no surface and so gives an empty span.
            if (entry.behaviour.Get() == &behaviour && entry.surface) return entry.surface->ShownTexts();
        }
        return {};
    }

    bool Covers(Vector2 screenPoint) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& entry) { return entry.surface && entry.surface->Covers(screenPoint); });
    }

    void PaintOverlay(FlatList& list) override {
        for (const Entry& entry : entries_) {
            if (entry.surface) entry.surface->Paint(list);
        }
    }

private:
    struct Entry {
        Ref<GuiBehaviour> behaviour;
        std::unique_ptr<Gui::Surface> surface;  ///< While the behaviour is active.
    };

    void Run() {
        // By index, since a hook may add another behaviour.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // This reference must not be used after Surface::Run, because a behaviour added there
            // can reallocate `entries_`. The surface itself lives on the heap and stays where it
            // is.
            Entry& entry = entries_[i];
            if (!entry.behaviour || !entry.behaviour->IsActive()) {
                // Dropped at once, so that an inactive behaviour paints nothing and covers no
                // point.
                entry.surface.reset();
                continue;
            }
            if (!entry.surface) entry.surface = std::make_unique<Gui::Surface>();
            entry.surface->Run(*entry.behaviour);
        }
        // Left until after the loop, which counts by index and would skip an entry if one were
        // removed on the way.
        std::erase_if(entries_, [](const Entry& entry) { return !entry.behaviour; });
    }

    std::vector<Entry> entries_;
};

}  // namespace

std::span<const GuiText> GuiBehaviour::ShownTexts() const {
    return Loop::Service<GuiSystem>().TextsOf(*this);
}

bool GuiBehaviour::AnyCovers(Vector2 screenPoint) {
    const auto* system = Loop::FindService<GuiSystem>();
    // Without the service there is no window to cover the point, so the answer is false.
    return system && system->Covers(screenPoint);
}

void GuiBehaviour::OnLoaded() {
    Loop::Service<GuiSystem>().Add(*this);
}

void GuiBehaviour::Describe(Core::TypeBuilder<GuiBehaviour>& type) {
    type.Name("Engine.GuiBehaviour").Base<Behaviour>();
}

}  // namespace Engine
