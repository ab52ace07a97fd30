#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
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
//
// The text gathers in a buffer of the writer's own and goes to the stream's buffer in large
// pieces: a score is hundreds of millions of small pieces, and a stream's write checks its state
// for each one.
class XmlWriter {
public:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    explicit XmlWriter(std::ostream& out) : out_(out), buffer_(new char[kBufferSize]) {}
    ~XmlWriter() { Flush(); }
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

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

    // Hands what is buffered to the stream; false once the stream has failed.
    bool Flush();
    // Flushes first: everything written so far has reached the stream.
    bool Good() { return Flush(); }

private:
    static constexpr size_t kBufferSize = 1 << 16;

    void StartTag(std::string_view name, Attributes attributes);
    void Escaped(std::string_view text, bool attribute);
    void WritePending();
    void Put(std::string_view text) {
        if (used_ + text.size() > kBufferSize) {
            Flush();
            if (text.size() > kBufferSize) {
                out_.write(text.data(), static_cast<std::streamsize>(text.size()));
                return;
            }
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Put(char c) {
        if (used_ == kBufferSize) Flush();
        buffer_[used_++] = c;
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    size_t pending_ = 0;  // elements opened by OpenIfFilled and not yet written

    struct Element {
        std::string_view name;
        bool written = true;
    };
    std::vector<Element> open_;
};

}  // namespace tablo
