/*
 * Streams XML through a fixed buffer. Each tag starts in StartTag, which first writes any
 * OpenIfFilled elements still unwritten, outermost first. Close writes an end tag only for written
 * elements.
 */
#include "export/XmlWriter.h"

#include <array>
#include <charconv>

namespace tablo {

namespace {

// Which bytes a text (bit 1) or an attribute value (bit 2) cannot hold as they are.
constexpr std::array<unsigned char, 256> kSpecial = [] {
    // Control bytes get both bits and so are dropped in text and attributes; tab, LF and CR pass.
    // The double quote is flagged for attributes only.
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[static_cast<size_t>(c)] = 3;
    t['\t'] = t['\n'] = t['\r'] = 0;
    t['&'] = t['<'] = t['>'] = 3;
    t['"'] = 2;
    return t;
}();

}  // namespace

bool XmlWriter::Flush() {
    if (used_ > 0) {
        // On a failed stream the buffered bytes are discarded, not kept.
        if (out_.good()) out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }
    return out_.good();
}

void XmlWriter::Declaration(std::string_view doctype) {
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n");
    Put(doctype);
    Put('\n');
}

void XmlWriter::WritePending() {
    if (pending_ == 0) return;
    pending_ = 0;
    // Deferred elements may sit below written ones, so the whole stack is walked. Opening
    // notations then technical by OpenIfFilled, then a Leaf, writes both before the leaf.
    for (Element& e : open_) {
        if (e.written) continue;
        Put('<');
        Put(e.name);
        Put(">\n");
        e.written = true;
    }
}

void XmlWriter::StartTag(std::string_view name, Attributes attributes) {
    WritePending();
    Put('<');
    Put(name);
    for (const auto& [key, value] : attributes) {
        Put(' ');
        Put(key);
        Put("=\"");
        Escaped(value, true);
        Put('"');
    }
}

void XmlWriter::Open(std::string_view name, Attributes attributes) {
    StartTag(name, attributes);
    Put(">\n");
    open_.push_back({name, true});
}

void XmlWriter::OpenIfFilled(std::string_view name) {
    open_.push_back({name, false});
    ++pending_;
}

void XmlWriter::Close() {
    if (open_.empty()) return;
    // Copied, since pop_back would invalidate a reference.
    const Element e = open_.back();
    open_.pop_back();
    if (!e.written) {
        --pending_;
        return;
    }
    Put("</");
    Put(e.name);
    Put(">\n");
}

void XmlWriter::Leaf(std::string_view name, std::string_view text, Attributes attributes) {
    StartTag(name, attributes);
    Put('>');
    Escaped(text, false);
    Put("</");
    Put(name);
    Put(">\n");
}

void XmlWriter::Leaf(std::string_view name, long value, Attributes attributes) {
    // 24 bytes hold any 64-bit long with its sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Leaf(name, std::string_view(digits, static_cast<size_t>(end - digits)), attributes);
}

void XmlWriter::Empty(std::string_view name, Attributes attributes) {
    StartTag(name, attributes);
    Put("/>\n");
}

void XmlWriter::Escaped(std::string_view text, bool attribute) {
    // Runs of plain characters go out in one piece; only the few special ones are replaced.
    // Control characters other than tab, line feed and carriage return are not XML: dropped.
    const unsigned char mask = attribute ? 2 : 1;
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!(kSpecial[static_cast<unsigned char>(c)] & mask)) continue;
        const char* replacement = "";
        switch (c) {
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        case '"': replacement = "&quot;"; break;
        default: break;
        }
        // "a<b" puts "a", "&lt;", then "b"; control bytes keep the empty replacement.
        Put(text.substr(run, i - run));
        Put(replacement);
        run = i + 1;
    }
    Put(text.substr(run));
}

}  // namespace tablo
