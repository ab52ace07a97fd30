#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablo {

// Writes XML element by element onto a stream, so that a document of any size needs no more
// memory than the names of the elements still open. Texts and attribute values are UTF-8 and
// escaped here; characters XML 1.0 forbids are dropped. Element names must outlive the writer
// (they are literals). One element a line, without indentation: large scores stay smaller.
class XmlWriter {
public:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    explicit XmlWriter(std::ostream& out) : out_(out) {}

    void Declaration(std::string_view doctype);
    void Open(std::string_view name, Attributes attributes = {});
    // Opens an element that is written only once something is written inside it: Close() of an
    // element left empty writes nothing.
    void OpenIfFilled(std::string_view name);
    void Close();
    // <name attributes>text</name>
    void Leaf(std::string_view name, std::string_view text, Attributes attributes = {});
    void Leaf(std::string_view name, long value, Attributes attributes = {});
    // <name attributes/>
    void Empty(std::string_view name, Attributes attributes = {});

    bool Good() const { return out_.good(); }

private:
    void StartTag(std::string_view name, Attributes attributes);
    void Escaped(std::string_view text, bool attribute);

    std::ostream& out_;
    void WritePending();

    struct Element {
        std::string_view name;
        bool written = true;
    };
    std::vector<Element> open_;
};

}  // namespace tablo
