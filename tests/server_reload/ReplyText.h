#pragma once
// "loadinfo" reply texts for the reload tests: every required array present and empty unless
// given (but "player", which holds just the version "updateTime" "t1"), "starrewarded" left out
// unless given.
#include <map>
#include <string>

#include <rapidjson/document.h>

// Arrays by name, each as its JSON text ("[...]"); "uid" is "100001".
std::string replyText(const std::map<std::string, std::string>& arrays);

// A parsed reply document for the pure reader.
rapidjson::Document replyDocument(const std::map<std::string, std::string>& arrays);
