#pragma once

#include <vector>

#include "platform/canvas/text.h"

/// Reveals the Text on its object one quad at a time, in scaled time and at most one a frame. The text draws a quad for
/// each character outside its markup tags, blanks included, so plain text shows a character a step and the tags take
/// none. Until it is started, the text is hidden.
class TypewritingEffect : public Engine::MeshEffect {
public:
    /// Starts over from no quads.
    void StartWriting();

    /// Shows the whole text at once.
    void StopWriting();

    /// The number of quads shown.
    int CurrentNum() const { return m_Num; }

    /// True from the start until one step after the last quad.
    bool isShowing() const { return isShowing_; }

    void Reshape(Engine::UiMesh& mesh) override;
    void OnLoaded() override;
    void OnActivate() override;
    void OnFrame() override;

    static void Describe(Core::TypeBuilder<TypewritingEffect>& type);

    float m_TimeSpace = 0.25F;  ///< Seconds to a quad.
    bool beginOnStart = true;   ///< Whether each activation starts it.

private:
    /// The quads that the text draws as it reads now.
    int QuadCount() const;
    void SetTextVertex();

    int m_Num = 0;
    double m_TimeCount = 0;  ///< When the last step was taken.
    bool isShowing_ = false;
    Core::Ref<Engine::Text> m_Text;
    std::vector<Engine::FlatVertex> vertexList;
};
