#include "export/XmlWriter.h"

#include <charconv>

namespace tablo {

void XmlWriter::Declaration(std::string_view doctype) {
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n" << doctype << "\n";
}

void XmlWriter::WritePending() {
    for (Element& e : open_) {
        if (e.written) continue;
        out_.put('<');
        out_.write(e.name.data(), static_cast<std::streamsize>(e.name.size()));
        out_.write(">\n", 2);
        e.written = true;
    }
}

void XmlWriter::StartTag(std::string_view name, Attributes attributes) {
    WritePending();
    out_.put('<');
    out_.write(name.data(), static_cast<std::streamsize>(name.size()));
    for (const auto& [key, value] : attributes) {
        out_.put(' ');
        out_.write(key.data(), static_cast<std::streamsize>(key.size()));
        out_.write("=\"", 2);
        Escaped(value, true);
        out_.put('"');
    }
}

void XmlWriter::Open(std::string_view name, Attributes attributes) {
    StartTag(name, attributes);
    out_.write(">\n", 2);
    open_.push_back({name, true});
}

void XmlWriter::OpenIfFilled(std::string_view name) { open_.push_back({name, false}); }

void XmlWriter::Close() {
    if (open_.empty()) return;
    const Element e = open_.back();
    open_.pop_back();
    if (!e.written) return;
    out_.write("</", 2);
    out_.write(e.name.data(), static_cast<std::streamsize>(e.name.size()));
    out_.write(">\n", 2);
}

void XmlWriter::Leaf(std::string_view name, std::string_view text, Attributes attributes) {
    StartTag(name, attributes);
    out_.put('>');
    Escaped(text, false);
    out_.write("</", 2);
    out_.write(name.data(), static_cast<std::streamsize>(name.size()));
    out_.write(">\n", 2);
}

void XmlWriter::Leaf(std::string_view name, long value, Attributes attributes) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Leaf(name, std::string_view(digits, static_cast<size_t>(end - digits)), attributes);
}

void XmlWriter::Empty(std::string_view name, Attributes attributes) {
    StartTag(name, attributes);
    out_.write("/>\n", 3);
}

void XmlWriter::Escaped(std::string_view text, bool attribute) {
    // Runs of plain characters go out in one write; only the few special ones are replaced.
    size_t run = 0;
    const auto flush = [&](size_t end) {
        if (end > run) out_.write(text.data() + run, static_cast<std::streamsize>(end - run));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        const char* replacement = nullptr;
        switch (c) {
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        case '"': replacement = attribute ? "&quot;" : nullptr; break;
        default:
            // Control characters other than tab, line feed and carriage return are not XML.
            if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') replacement = "";
        }
        if (!replacement) continue;
        flush(i);
        out_ << replacement;
        run = i + 1;
    }
    flush(text.size());
}

}  // namespace tablo
