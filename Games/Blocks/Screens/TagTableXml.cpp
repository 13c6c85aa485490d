// libxml2 stays in this file: the tag table's header speaks only standard types.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Games/Blocks/Screens/TagLocalization.h"

namespace QNU::Localization {

namespace {

// Freeing a parser context does not free the document it produced, so each needs its own owner.
struct FreeDoc {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct FreeContext {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// The children of an element also include whitespace text and comments; the type check keeps them
// out.
bool Named(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && node->name &&
           std::string(reinterpret_cast<const char*>(node->name)) == name;
}

// The attribute's own text: entity references are left out, never expanded.
std::optional<std::string> Attribute(const xmlNode* node, const char* name) {
    // An attribute that is present but empty gives "", while an absent one gives nullopt, so
    // callers can tell them apart.
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
        if (!attr->name || std::string(reinterpret_cast<const char*>(attr->name)) != name) continue;
        std::string value;
        // An entity reference splits the value into several nodes. Text "a", a reference and text
        // "b" give "ab".
        for (const xmlNode* part = attr->children; part; part = part->next)
            if (part->type == XML_TEXT_NODE && part->content)
                value += reinterpret_cast<const char*>(part->content);
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::map<std::string, std::string> ReadTagTable(const std::string& xml, const std::string& fileName) {
    std::map<std::string, std::string> table;
    std::unique_ptr<xmlParserCtxt, FreeContext> context(xmlNewParserCtxt());
    if (!context) {
        Engine::Debug::LogError("Blocks: the texts of \"" + fileName + "\" could not be read");
        return table;
    }
    // No network, no external DTD, no entity substitution; the reader's own messages stay quiet.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // Without a recovery option, malformed XML gives no document at all, so a damaged file never
    // yields half a table.
    std::unique_ptr<xmlDoc, FreeDoc> doc(xmlCtxtReadMemory(
        context.get(), xml.data(), static_cast<int>(xml.size()), fileName.c_str(), nullptr, options));
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        // The error belongs to the context, which must still be alive here.
        const xmlError* error = xmlCtxtGetLastError(context.get());
        // libxml2 ends its messages with a newline; trimming it keeps the log entry on one line.
        std::string why = error && error->message ? error->message : "no root element";
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        Engine::Debug::LogError("Blocks: the texts of \"" + fileName + "\" are damaged (" + why +
                                "); none are used");
        return table;
    }
    for (const xmlNode* node = root->children; node; node = node->next) {
        if (!Named(node, "string")) continue;
        const std::optional<std::string> name = Attribute(node, "name");
        // An element without a usable name cannot be looked up and is skipped.
        if (!name || name->empty()) continue;
        // emplace keeps the first entry when a name repeats. A missing "text" is stored as an
        // empty string, which GetTextWithTag returns just as it does for an unknown tag.
        table.emplace(*name, Attribute(node, "text").value_or(""));
    }
    return table;
}

}  // namespace QNU::Localization
