#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// What the in-app web view's stand-in can show of an HTML page: its title and its posted forms,
// each with its submit button's label. A small, strict reader of that subset: other markup is
// skipped; a page whose markup it cannot follow (a tag left open, a form inside a form, a form
// never closed) is not readable, and only its title, if any was read, is kept.
struct WebPage {
    struct Form {
        // Absolute, on the page's own origin.
        std::string action;
        std::string label;
        // The hidden inputs in page order, then the submit button's own name and value if it has
        // a name, as a browser sends them.
        std::vector<std::pair<std::string, std::string>> fields;
        bool operator==(const Form&) const = default;
    };

    std::string title;
    std::vector<Form> forms;
    bool readable = false;

    // `address` is the page's own https address; forms whose action cannot be resolved to it
    // (another origin, another scheme, dot segments, spaces) are left out.
    static WebPage Read(std::string_view html, std::string_view address);
    // The form's fields as application/x-www-form-urlencoded.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
    // The action resolved against the page's https address, only on the same origin; none otherwise.
    static std::optional<std::string> ResolveAction(std::string_view action, std::string_view address);
};

}  // namespace Engine
