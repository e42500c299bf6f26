#include "engine/io/Plist.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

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

// The writer puts out the bytes pugixml's indented form gives for the same tree (the files in
// place keep their digests whatever writes them), straight into one string: the stores are written
// on every change.
class Writer {
public:
    std::string out;

    void dictionary(const ValueMap& map, int depth) {
        // Sorted keys: equal dictionaries always give equal bytes, whatever order they were filled in.
        std::vector<const ValueMap::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& entry : map)
            if (!entry.second.isNull()) entries.push_back(&entry);   // no property-list form; reads back as absent
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        if (entries.empty()) return empty("dict", depth);
        open("dict", depth);
        for (const auto* entry : entries) {
            text("key", entry->first.c_str(), depth + 1);
            value(entry->second, depth + 1);
        }
        close("dict", depth);
    }

    void value(const Value& v, int depth) {
        switch (v.getType()) {
            case Value::Type::NONE: break;
            case Value::Type::STRING: {
                const std::string s = v.asString();
                if (isPlainText(s)) text("string", s.c_str(), depth);
                else text("data", base64::encode(s).c_str(), depth);
                break;
            }
            case Value::Type::INTEGER: text("integer", std::to_string(v.asInt64()).c_str(), depth); break;
            case Value::Type::DOUBLE: text("real", formatReal(v.asDouble()).c_str(), depth); break;
            case Value::Type::BOOLEAN: empty(v.asBool() ? "true" : "false", depth); break;
            case Value::Type::VECTOR: {
                const ValueVector& items = v.asValueVector();
                const bool none = std::all_of(items.begin(), items.end(), [](const Value& i) { return i.isNull(); });
                if (none) return empty("array", depth);
                open("array", depth);
                for (const auto& item : items) value(item, depth + 1);
                close("array", depth);
                break;
            }
            case Value::Type::MAP: dictionary(v.asValueMap(), depth); break;
        }
    }

private:
    static bool isOrdinary(unsigned char c) {
        return c != '&' && c != '<' && c != '>' && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r');
    }
    void indent(int depth) { out.append(static_cast<size_t>(depth), '\t'); }
    void open(const char* name, int depth) {
        indent(depth);
        out += '<';
        out += name;
        out += ">\n";
    }
    void close(const char* name, int depth) {
        indent(depth);
        out += "</";
        out += name;
        out += ">\n";
    }
    void empty(const char* name, int depth) {
        indent(depth);
        out += '<';
        out += name;
        out += " />\n";
    }
    // Character data as XML text: the markup characters as entities, other control characters
    // (tab, line feed and carriage return aside) as two-digit character references.
    void text(const char* name, const char* s, int depth) {
        indent(depth);
        out += '<';
        out += name;
        out += '>';
        for (; *s; ++s) {
            // Runs of ordinary characters go in whole.
            const char* run = s;
            while (isOrdinary(static_cast<unsigned char>(*s))) ++s;
            out.append(run, static_cast<size_t>(s - run));
            if (!*s) break;
            const auto c = static_cast<unsigned char>(*s);
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                const char reference[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
                out.append(reference, sizeof reference);
            }
            else out += static_cast<char>(c);
        }
        out += "</";
        out += name;
        out += ">\n";
    }
};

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
    Writer writer;
    writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                 "<plist version=\"1.0\">\n";
    writer.dictionary(dict, 1);
    writer.out += "</plist>\n";
    return std::move(writer.out);
}

}  // namespace engine::plist
