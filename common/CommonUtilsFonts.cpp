/*
 * Maps a font weight to a system font name and a file name to its Chinese or English variant.
 */
#include "common/CommonUtils.h"

#include "common/LocalLanguage.h"

std::string CommonUtils::getSystemFont(bool, SystemFontWeight weight) {
    switch (weight) {
        case FontThin: return "PingFangSC-Thin";
        case FontLight: return "PingFangSC-Light";
        case FontRegular: return "PingFangSC-Regular";
        case FontMedium: return "PingFangSC-Medium";
        case FontSemibold: return "PingFangSC-Semibold";
    }
    return "PingFangSC-Ultralight";
}

std::string CommonUtils::languageVariant(const std::string& fileName) {
    const char* suffix = LocalLanguage::getInstance()->isChinese() ? "-cn" : "-en";
    size_t slash = fileName.find_last_of('/');
    size_t dot = fileName.find_last_of('.');
    // A dot before the last slash belongs to a folder, not an extension: "a.b/c" becomes
    // "a.b/c-en", while "a/b.png" becomes "a/b-en.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName + suffix;
    return fileName.substr(0, dot) + suffix + fileName.substr(dot);
}
