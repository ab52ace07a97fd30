#pragma once

// A parsed XML document for the export tests, read with libxml2 and queried with XPath.

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>
#include <string>
#include <vector>

namespace tablo::test {

class XmlDocument {
public:
    explicit XmlDocument(const std::string& text)
        : doc_(xmlReadMemory(text.data(), static_cast<int>(text.size()), "score.musicxml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {}
    bool Parsed() const { return doc_ != nullptr; }
    xmlNodePtr Root() const { return doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr; }

    // The nodes an XPath expression selects, relative to `context` (the document when null).
    std::vector<xmlNodePtr> Select(const std::string& path, xmlNodePtr context = nullptr) const {
        std::vector<xmlNodePtr> nodes;
        if (!doc_) return nodes;
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                               xmlXPathFreeContext);
        if (context) ctx->node = context;
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path.c_str()), ctx.get()), xmlXPathFreeObject);
        if (!result || !result->nodesetval) return nodes;
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) nodes.push_back(result->nodesetval->nodeTab[i]);
        return nodes;
    }
    size_t Count(const std::string& path) const { return Select(path).size(); }
    // The text of the first node selected, "" when none.
    std::string Text(const std::string& path, xmlNodePtr context = nullptr) const {
        const auto nodes = Select(path, context);
        if (nodes.empty()) return "";
        xmlChar* s = xmlNodeGetContent(nodes.front());
        std::string text = s ? reinterpret_cast<const char*>(s) : "";
        xmlFree(s);
        return text;
    }

private:
    struct Free {
        void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
    };
    std::unique_ptr<xmlDoc, Free> doc_;
};

}  // namespace tablo::test
