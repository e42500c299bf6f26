// The server reply path. Raw bodies meet the channel's acceptance test, which refuses nearly all of
// them before the JSON; so a second target enciphers its input as the server would, to reach the
// JSON reader and the whole-copy check of a reload.
#include "common/CommonUtils.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzEnvironment.h"
#include "server/LoadedCopy.h"
#include "server/ServerReply.h"

namespace fuzz_targets {

namespace {

void readAccepted(const std::string& text) {
    const std::optional<ServerReply> reply = ServerReply::parse(text);
    if (!reply) fail("an accepted reply does not parse");
    for (const char* member : {"status", "token", "me", "lt", "num", "result", "inviter"}) {
        reply->string(member);
        reply->decimal(member);
    }
    if (const std::optional<loaded_copy::LoadedCopy> copy = loaded_copy::read(reply->object())) {
        // An accepted copy holds level results in order, as the stores will need them.
        for (size_t i = 0; i < copy->passed.size(); ++i)
            if (copy->passed[i].levelIndex != static_cast<int>(i)) fail("a loaded copy with level results out of order");
    }
}

}  // namespace

int serverBody(const uint8_t* data, size_t size) {
    fuzzEnvironment();
    const std::string body(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> text = ServerReply::accept(true, body)) readAccepted(*text);
    if (ServerReply::accept(false, body)) fail("a failed exchange was accepted");
    return 0;
}

int serverJson(const uint8_t* data, size_t size) {
    fuzzEnvironment();
    std::string text(reinterpret_cast<const char*>(data), size);
    // The cipher's texts end at the first zero byte, as a C string does.
    text = text.substr(0, text.find('\0'));
    const std::string body = CommonUtils::encrypt(text.c_str());
    if (const std::optional<std::string> accepted = ServerReply::accept(true, body)) readAccepted(*accepted);
    if (ServerReply::parse(text)) readAccepted(text);
    return 0;
}

}  // namespace fuzz_targets
