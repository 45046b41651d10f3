/*
 * Builds a mailto link from the three described fields and hands it to the system; only the
 * subject and the body are escaped.
 */
#include "ui/links/send_mail_btn.h"

#include "platform/core/text.h"
#include "platform/host/system.h"
#include "platform/net/url.h"

void SendMailBtn::SendEmail() const {
    Engine::System::OpenUrl("mailto:" + email + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

std::string SendMailBtn::MyEscapeURL(const std::string& url) {
    // The escaping leaves a blank as "+", so "a b" goes from "a+b" to "a%20b".
    return Core::Text::Replace(Engine::Url::Escape(url), "+", "%20");
}

void SendMailBtn::Describe(Core::TypeBuilder<SendMailBtn>& type) {
    type.Name("SendMailBtn").Base<Behaviour>();
    type.Field("email", &SendMailBtn::email).Field("subject", &SendMailBtn::subject).Field("body", &SendMailBtn::body);
    type.Method("SendEmail", &SendMailBtn::SendEmail);
}
REGISTER_TYPE(SendMailBtn);
