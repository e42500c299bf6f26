#include "engine/io/Plist.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/Base64.h"

namespace engine::plist {

namespace {

// Nesting deeper than this is not something the game writes; refusing it keeps a damaged file from
// exhausting the stack.
constexpr int kMaxDepth = 256;

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::optional<int64_t> parseInteger(const std::string& text) {
    const std::string s = trimmed(text);
    if (s.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return static_cast<int64_t>(v);
}

// from_chars, not strtod: the decimal point must not depend on the locale.
std::optional<double> parseReal(const std::string& text) {
    std::string s = trimmed(text);
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    double v = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::string> parseData(const std::string& text) {
    // Property-list data is commonly wrapped over several lines.
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') packed += c;
    }
    return base64::decode(packed);
}

// All the character data of an element, entities and CDATA sections included.
std::string textOf(const pugi::xml_node& node) {
    std::string text;
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

std::optional<Value> readValue(const pugi::xml_node& node, int depth);

std::optional<Value> readDictionary(const pugi::xml_node& node, int depth) {
    ValueMap map;
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) return std::nullopt;
        auto valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) return std::nullopt;
        auto value = readValue(valueNode, depth + 1);
        if (!value) return std::nullopt;
        map[textOf(child)] = std::move(*value);
        child = valueNode;
    }
    return Value(std::move(map));
}

std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
    ValueVector list;
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        auto value = readValue(child, depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return Value(std::move(list));
}

std::optional<Value> readValue(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDictionary(node, depth);
    if (std::strcmp(name, "array") == 0) return readArray(node, depth);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
        return Value(textOf(node));
    }
    if (std::strcmp(name, "integer") == 0) {
        auto v = parseInteger(textOf(node));
        if (!v) return std::nullopt;
        return Value(*v);
    }
    if (std::strcmp(name, "real") == 0) {
        auto v = parseReal(textOf(node));
        if (!v) return std::nullopt;
        return Value(*v);
    }
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    if (std::strcmp(name, "data") == 0) {
        auto bytes = parseData(textOf(node));
        if (!bytes) return std::nullopt;
        return Value(std::move(*bytes));
    }
    return std::nullopt;
}

// True when the text can stand in an XML string element and read back byte for byte: valid UTF-8
// with no control characters (a carriage return would come back as a line feed).
bool isPlainText(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n') return false;
            ++i;
            continue;
        }
        int extra = 0;
        uint32_t cp = 0;
        if ((c & 0xe0) == 0xc0) { extra = 1; cp = c & 0x1f; }
        else if ((c & 0xf0) == 0xe0) { extra = 2; cp = c & 0x0f; }
        else if ((c & 0xf8) == 0xf0) { extra = 3; cp = c & 0x07; }
        else return false;
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        static const uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        if (cp == 0xfffe || cp == 0xffff) return false;
        i += extra + 1;
    }
    return true;
}

std::string formatReal(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);   // shortest exact form
    return std::string(buffer, result.ptr);
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDictionary(pugi::xml_node parent, const ValueMap& map) {
    // Sorted keys: equal dictionaries always give equal bytes, whatever order they were filled in.
    std::vector<const ValueMap::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    auto dict = parent.append_child("dict");
    for (const auto* entry : entries) {
        if (entry->second.isNull()) continue;   // no property-list form; reads back as absent either way
        dict.append_child("key").text().set(entry->first.c_str());
        writeValue(dict, entry->second);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
        case Value::Type::NONE: break;
        case Value::Type::STRING: {
            const std::string s = value.asString();
            if (isPlainText(s)) {
                parent.append_child("string").text().set(s.c_str());
            } else {
                parent.append_child("data").text().set(base64::encode(s).c_str());
            }
            break;
        }
        case Value::Type::INTEGER:
            parent.append_child("integer").text().set(std::to_string(value.asInt64()).c_str());
            break;
        case Value::Type::DOUBLE:
            parent.append_child("real").text().set(formatReal(value.asDouble()).c_str());
            break;
        case Value::Type::BOOLEAN: parent.append_child(value.asBool() ? "true" : "false"); break;
        case Value::Type::VECTOR: {
            auto array = parent.append_child("array");
            for (const auto& item : value.asValueVector()) writeValue(array, item);
            break;
        }
        case Value::Type::MAP: writeDictionary(parent, value.asValueMap()); break;
    }
}

}  // namespace

std::optional<Value> parse(const std::string& xml) {
    pugi::xml_document doc;
    // Whitespace-only text is kept so that a string of spaces reads back as written, and carriage
    // returns are not turned into line feeds: the writer leaves them unescaped, so a key or text
    // holding one would otherwise read back changed.
    constexpr unsigned kFlags = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;
    if (!doc.load_buffer(xml.data(), xml.size(), kFlags)) {
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) return std::nullopt;
    if (std::strcmp(root.name(), "plist") == 0) {
        pugi::xml_node inner;
        for (auto child = root.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (inner) return std::nullopt;   // a property list has one root value
            inner = child;
        }
        if (!inner) return std::nullopt;
        root = inner;
    }
    return readValue(root, 0);
}

std::optional<ValueMap> parseDictionary(const std::string& xml) {
    auto value = parse(xml);
    if (!value || value->getType() != Value::Type::MAP) return std::nullopt;
    return value->asValueMap();
}

std::string write(const ValueMap& dict) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto doctype = doc.append_child(pugi::node_doctype);
    doctype.set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    auto plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeDictionary(plist, dict);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine::plist
