#pragma once

// Reads outside JSON into a tree of the JSON library, for the few .cpp files that work on whole
// trees (settings, preferences). Includes the library: never include this from another header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Codec/JsonErrors.h"

namespace Engine::Json {
namespace Detail {

// Builds the tree from the parser's events, as the library's own reader does (a repeated key
// keeps its first place and takes the last value), but stops at MAX_DEPTH and never throws.
template <class Tree>
class TreeBuilder {
public:
    using string_t = typename Tree::string_t;

    TreeBuilder(std::string_view text, Tree& root) : m_text(text), m_root(root) {}

    const std::string& Error() const { return m_error; }

    bool null() { return Place(Tree(nullptr)); }
    bool boolean(bool value) { return Place(Tree(value)); }
    bool number_integer(typename Tree::number_integer_t value) { return Place(Tree(value)); }
    bool number_unsigned(typename Tree::number_unsigned_t value) { return Place(Tree(value)); }
    bool number_float(typename Tree::number_float_t value, const string_t& /*text*/) {
        return Place(Tree(value));
    }
    bool string(string_t& value) { return Place(Tree(std::move(value))); }
    bool binary(typename Tree::binary_t& /*value*/) {
        m_error = DescribeError(m_text, m_text.size(), "binary values have no JSON form");
        return false;
    }
    bool start_object(std::size_t /*elements*/) { return Open(Tree::object()); }
    bool key(string_t& value) {
        m_key = std::move(value);
        return true;
    }
    bool end_object() {
        m_open.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) { return Open(Tree::array()); }
    bool end_array() {
        m_open.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        m_error = DescribeParseError(m_text, position, error);
        return false;
    }

private:
    Tree* Add(Tree&& value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Tree& parent = *m_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Tree& slot = parent[m_key];
        slot = std::move(value);
        return &slot;
    }
    bool Place(Tree&& value) {
        Add(std::move(value));
        return true;
    }
    bool Open(Tree&& container) {
        if (m_open.size() >= MAX_DEPTH) {
            m_error = DescribeTooDeep(m_text);
            return false;
        }
        m_open.push_back(Add(std::move(container)));
        return true;
    }

    std::string_view m_text;
    Tree& m_root;
    // Pointers stay valid: only the innermost open container grows.
    std::vector<Tree*> m_open;
    string_t m_key;
    std::string m_error;
};

}  // namespace Detail

// The tree of `text`, or nullopt with `error` set to the kind of error and its byte offset
// (never the text). Text nested deeper than MAX_DEPTH is malformed, so walks of the tree may recurse.
template <class Tree>
std::optional<Tree> ParseTree(std::string_view text, std::string& error) {
    Tree root;
    Detail::TreeBuilder<Tree> builder(text, root);
    bool ok = false;
    try {
        ok = Tree::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const std::exception& e) {
        error = DescribeError(text, text.size(), ErrorKind(e));
        return std::nullopt;
    }
    if (!ok) {
        error =
            builder.Error().empty() ? DescribeError(text, text.size(), "malformed JSON") : builder.Error();
        return std::nullopt;
    }
    error.clear();
    return root;
}

}  // namespace Engine::Json
