/*
 * Builds the reply by joining strings, and the document by parsing that same text.
 */
#include "tests/server_reload/ReplyText.h"

namespace {
const char* const kRequired[] = {"achievement", "fishing", "newbietask", "present", "props",
                                 "role", "training", "invitation", "player", "passed"};
}

std::string replyText(const std::map<std::string, std::string>& arrays) {
    std::map<std::string, std::string> all = arrays;
    // emplace() keeps an entry that exists, so defaults never replace the caller's arrays.
    // "player" must come before the loop, which would otherwise make it empty.
    all.emplace("player", R"([{"updateTime":"t1"}])");
    for (const char* name : kRequired) all.emplace(name, "[]");
    std::string text = "{\"status\":\"ok\",\"uid\":\"100001\"";
    for (const auto& [name, array] : all) text += ",\"" + name + "\":" + array;
    return text + "}";
}

rapidjson::Document replyDocument(const std::map<std::string, std::string>& arrays) {
    rapidjson::Document document;
    document.Parse(replyText(arrays).c_str());
    return document;
}
