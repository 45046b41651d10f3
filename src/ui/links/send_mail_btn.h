#pragma once

#include <string>

#include "platform/canvas/ui_event.h"
#include "platform/scene/behaviour.h"

/// A click on its object opens a draft in the player's mail program.
class SendMailBtn : public Engine::Behaviour, public Engine::PointerClickHandler {
public:
    void SendEmail() const;

    /// URL escaping with "%20" for a blank, since a mail program would take a "+" as it stands.
    static std::string MyEscapeURL(const std::string& url);

    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { SendEmail(); }

    static void Describe(Core::TypeBuilder<SendMailBtn>& type);

    std::string email;
    std::string subject;
    std::string body;
};
