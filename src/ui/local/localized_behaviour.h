#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/behaviour.h"
#include "ui/local/localization.h"

namespace Tarn::Local {

/// The value for one language.
template <class TValue>
struct LocalObject {
    LanguageEnum Language{};
    TValue Value{};

    static void Describe(Core::TypeBuilder<LocalObject>& type) {
        type.Field("Language", &LocalObject::Language).Field("Value", &LocalObject::Value);
    }
};

/// Keeps the TComponent on its object in the current language. While it is inactive it misses changes, and it catches
/// up when it is activated.
template <class TComponent, class TValue>
class LocalizedBehaviour : public Engine::Behaviour {
public:
    void OnCreate() override {
        Language = Localization::Language();
        Target = GetComponent<TComponent>();
        SetLanguage(Localization::Language(), true);
    }

    void OnActivate() override {
        Localization::OnLanguageChanged().Add(this, &LocalizedBehaviour::OnLanguageChanged);
        SetLanguage(Localization::Language());
    }

    void OnDeactivate() override {
        Localization::OnLanguageChanged().Remove(this, &LocalizedBehaviour::OnLanguageChanged);
    }

    virtual void OnLanguageChanged(LanguageEnum /*old*/, LanguageEnum current) { SetLanguage(current); }

    /// Shows that language; with `forceChange` even if it is the one applied last.
    virtual void SetLanguage(LanguageEnum language, bool forceChange = false) = 0;

    /// Puts the value on the target.
    virtual void SetValue(const TValue& value) = 0;

    static void Describe(Core::TypeBuilder<LocalizedBehaviour>& type) {
        type.template Base<Engine::Behaviour>().Field("Language", &LocalizedBehaviour::Language);
    }

    Engine::Ref<TComponent> Target;
    LanguageEnum Language{};  ///< The one applied last.
};

/// Takes the value from a list of its own: the first entry for the language. Without one the target stays as it is.
template <class TComponent, class TLocal, class TValue>
class LocalizedComponent : public LocalizedBehaviour<TComponent, TValue> {
public:
    void SetLanguage(LanguageEnum language, bool forceChange = false) override {
        if (language == this->Language && !forceChange) return;
        this->Language = language;
        if (const TLocal* entry = FindEntry(language)) this->SetValue(entry->Value);
    }

    static void Describe(Core::TypeBuilder<LocalizedComponent>& type) {
        type.template Base<LocalizedBehaviour<TComponent, TValue>>().Field("Languages", &LocalizedComponent::Languages);
    }

    std::vector<TLocal> Languages;

protected:
    const TLocal* FindEntry(LanguageEnum language) const {
        const auto found = std::ranges::find(Languages, language, &TLocal::Language);
        return found == Languages.end() ? nullptr : &*found;
    }

    /// Replaces the entries by one for each language, all with this value.
    void FillLanguages(const TValue& value) {
        Languages.clear();
        for (const LanguageEnum language : kLanguages) Languages.push_back({{language, value}});
    }
};

}  // namespace Tarn::Local
