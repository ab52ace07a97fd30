#include "export/XmlWriter.h"

namespace tablo {

void XmlWriter::Declaration(std::string_view doctype) {
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n" << doctype << "\n";
}

void XmlWriter::Indent() {
    for (size_t i = 0; i < depth_; ++i) out_ << "  ";
}

void XmlWriter::WritePending() {
    for (Element& e : open_) {
        if (e.written) continue;
        Indent();
        out_ << '<' << e.name << ">\n";
        e.written = true;
        ++depth_;
    }
}

void XmlWriter::StartTag(std::string_view name, Attributes attributes) {
    WritePending();
    Indent();
    out_ << '<' << name;
    for (const auto& [key, value] : attributes) {
        out_ << ' ' << key << "=\"";
        Escaped(value, true);
        out_ << '"';
    }
}

void XmlWriter::Open(std::string_view name, Attributes attributes) {
    StartTag(name, attributes);
    out_ << ">\n";
    open_.push_back({std::string(name), true});
    ++depth_;
}

void XmlWriter::OpenIfFilled(std::string_view name) { open_.push_back({std::string(name), false}); }

void XmlWriter::Close() {
    if (open_.empty()) return;
    const Element e = std::move(open_.back());
    open_.pop_back();
    if (!e.written) return;
    --depth_;
    Indent();
    out_ << "</" << e.name << ">\n";
}

void XmlWriter::Leaf(std::string_view name, std::string_view text, Attributes attributes) {
    StartTag(name, attributes);
    out_ << '>';
    Escaped(text, false);
    out_ << "</" << name << ">\n";
}

void XmlWriter::Leaf(std::string_view name, long value, Attributes attributes) {
    StartTag(name, attributes);
    out_ << '>' << value << "</" << name << ">\n";
}

void XmlWriter::Empty(std::string_view name, Attributes attributes) {
    StartTag(name, attributes);
    out_ << "/>\n";
}

void XmlWriter::Escaped(std::string_view text, bool attribute) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out_ << "&amp;"; break;
        case '<': out_ << "&lt;"; break;
        case '>': out_ << "&gt;"; break;
        case '"':
            if (attribute) out_ << "&quot;";
            else out_ << c;
            break;
        default:
            // Control characters other than tab, line feed and carriage return are not XML.
            if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
            out_ << c;
        }
    }
}

}  // namespace tablo
