/*
 * Parses JSON text into a rapidjson document with a cap on nesting. parseBoundedJson passes a
 * BoundedParse to Document::Populate, which calls it back with the document. That call runs the
 * reader, whose events go through DepthLimitedBuilder into the document. The error and the depth
 * flag travel back in the BoundedParse object.
 */
#include "engine/io/BoundedJson.h"

#include <cstdint>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/reader.h>

namespace engine {

namespace {

using rapidjson::SizeType;

// Hands every parse event on to the document and stops the parse past the depth limit.
struct DepthLimitedBuilder {
    rapidjson::Document& document;
    unsigned depth = 0;
    bool tooDeep = false;

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool Int(int value) { return document.Int(value); }
    bool Uint(unsigned value) { return document.Uint(value); }
    bool Int64(int64_t value) { return document.Int64(value); }
    bool Uint64(uint64_t value) { return document.Uint64(value); }
    bool Double(double value) { return document.Double(value); }
    bool RawNumber(const char* text, SizeType length, bool copy) { return document.RawNumber(text, length, copy); }
    bool String(const char* text, SizeType length, bool copy) { return document.String(text, length, copy); }
    bool Key(const char* text, SizeType length, bool copy) { return document.Key(text, length, copy); }
    // enter() comes first, so the document never sees the container that breaks the limit.
    bool StartObject() { return enter() && document.StartObject(); }
    bool EndObject(SizeType members) { return leave() && document.EndObject(members); }
    bool StartArray() { return enter() && document.StartArray(); }
    bool EndArray(SizeType elements) { return leave() && document.EndArray(elements); }

    bool enter() {
        // With a limit of 64, the 64th open container passes and the 65th returns false, which
        // makes the reader stop with a termination error.
        tooDeep = ++depth > kMaxJsonDepth;
        return !tooDeep;
    }
    bool leave() {
        // Cannot drop below zero, because the reader reports an end only for a container it has
        // started.
        --depth;
        return true;
    }
};

// The parse as rapidjson's document populates itself from it, so that the document takes the
// value only when the whole text was read.
struct BoundedParse {
    std::string_view text;
    rapidjson::ParseResult result;
    bool tooDeep = false;

    bool operator()(rapidjson::Document& document) {
        DepthLimitedBuilder builder{document};
        // Reads by length, so the text needs no terminating NUL. The encoded stream around it
        // skips a UTF-8 byte order mark.
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        rapidjson::Reader reader;
        // The iterative flag keeps the parser's state on a heap stack instead of the call stack.
        result = reader.Parse<rapidjson::kParseDefaultFlags | rapidjson::kParseIterativeFlag>(input, builder);
        tooDeep = builder.tooDeep;
        return !result.IsError();
    }
};

}  // namespace

bool parseBoundedJson(std::string_view text, rapidjson::Document& document, std::string* problem) {
    BoundedParse parse{text, {}};
    // Populate leaves the document untouched when the parse fails, so earlier content would
    // survive without this.
    document.SetNull();
    document.Populate(parse);
    if (!parse.result.IsError()) return true;
    if (problem) {
        // A stop by the builder carries only rapidjson's general termination code, so the depth
        // case gets its own wording.
        const std::string why = parse.tooDeep ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"
                                              : rapidjson::GetParseError_En(parse.result.Code());
        *problem = why + " at offset " + std::to_string(parse.result.Offset());
    }
    return false;
}

}  // namespace engine
