/*
 * Grants logins and puts shares to the player on a `SystemSheet`, whose answer becomes the
 * handler's record. Web dialogs take the same path through `shareDialog`.
 */
#include "engine/device/standin/SandboxSocial.h"

#include "engine/device/Runtime.h"
#include "engine/device/standin/SystemSheet.h"

namespace tamblewick {

void SandboxSocial::logIn(const std::vector<std::string>&, LoginHandler handler) {
    // Deferred, since a handler must not run from within the call. The flag is set first, so the
    // handler already sees `isLoggedIn` as true.
    after(0, [this, handler = std::move(handler)] {
        loggedIn_ = true;
        handler({.succeeded = true});
    });
}

void SandboxSocial::shareDialog(const Post& post, DialogHandler handler) {
    const SystemSheet::Texts texts{.service = "Share a link",
                                   .title = post.title,
                                   .details = {post.caption, post.description, post.link},
                                   .notice = "This is a test share. Nothing is posted.",
                                   .confirm = "Share"};
    // The record has one member, "posted" or "cancel", never both.
    Runtime::instance().overlay().add<SystemSheet>(texts, [handler = std::move(handler)](bool confirmed) {
        handler(Record{{confirmed ? "posted" : "cancel", true}});
    });
}

void SandboxSocial::webDialog(const std::string& method, const Record& parameters, DialogHandler handler) {
    // Of the parameters only the link is shown; the method's name serves as the title.
    shareDialog({.link = parameters["link"].toText(), .title = method}, std::move(handler));
}

} // namespace tamblewick
