#pragma once

#include <vector>

#include "platform/canvas/text.h"

/// Reveals the Text on its object one character at a time, in scaled time and at most one a frame. Until it is started,
/// the text is hidden.
class TypewritingEffect : public Engine::MeshEffect {
public:
    /// Starts over from no characters.
    void StartWriting();

    /// Shows the whole text at once.
    void StopWriting();

    /// The number of characters shown.
    int CurrentNum() const { return m_Num; }

    /// True from the start until one step after the last character.
    bool isShowing() const { return isShowing_; }

    void Reshape(Engine::UiMesh& mesh) override;
    void OnLoaded() override;
    void OnActivate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<TypewritingEffect>& type);

    float m_TimeSpace = 0.25F;  ///< Seconds to a character.
    bool beginOnStart = true;   ///< Whether each activation starts it.

private:
    int TextLength() const;
    void SetTextVertex();

    int m_Num = 0;
    double m_TimeCount = 0;  ///< When the last step was taken.
    bool isShowing_ = false;
    Core::Ref<Engine::Text> m_Text;
    std::vector<Engine::FlatVertex> vertexList;
};
