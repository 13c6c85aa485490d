/*
 * Scans HTML text in one forward pass, without building a tree, and collects the page title and
 * the posted forms that stay on the page's own https origin. Read drives the pass: ReadTag takes
 * in one tag at a time and leaves the position just past its '>', and flags in Read remember which
 * form and button are open. Each form's action goes through ResolveAction, which builds an
 * absolute address and compares origins split by ParseHttps. EncodeForm stands apart and turns
 * name and value pairs into a request body. Nothing is kept between calls.
 */
#include "Engine/Native/WebPage.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

// ASCII only and independent of the locale: the bytes of a UTF-8 sequence pass through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

// The five characters HTML counts as white space; a vertical tab is not one of them.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

// The bound adds to `at` and does not subtract from the text's size, so a needle longer than the
// text finds nothing; a subtraction would wrap around.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
    for (std::size_t at = from; at + needle.size() <= text.size(); ++at)
        if (StartsWithNoCase(text.substr(at), needle)) return at;
    return std::string_view::npos;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    // Zero, surrogates and values past the last code point become U+FFFD, so a numeric reference
    // cannot put a NUL or malformed UTF-8 into the output.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // For example 0x20AC gives E2 82 AC: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The common named references and numeric ones; anything else stays as written.
std::string Decode(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // At most nine characters may stand between '&' and ';', so a lone '&' in running text is
        // copied as it is. The limit also bounds the number read below.
        if (end == std::string_view::npos || end - i > 10) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        bool done = false;
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t code = 0;
            bool ok = !digits.empty();
            for (char c : digits) {
                const int d = IsDigit(c)                                  ? c - '0'
                              : hex && Lower(c) >= 'a' && Lower(c) <= 'f' ? Lower(c) - 'a' + 10
                                                                          : -1;
                // A bad digit only clears `ok`; the loop runs on and adds zero for it, and the
                // result is then not used.
                if (d < 0) ok = false;
                // Cannot overflow: nine characters leave room for '#' and eight decimal digits
                // (99999999) or "#x" and seven hex digits (28 bits).
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(std::max(d, 0));
            }
            if (ok) {
                AppendUtf8(out, code);
                done = true;
            }
        } else {
            for (const auto& [key, value] : NAMED)
                if (name == key) {
                    out += value;
                    done = true;
                }
        }
        // On success `i` moves to the ';' and the loop steps past it. Otherwise only the '&' is
        // copied and the rest is read as plain text, so "&foo;" stays whole. Output is not decoded
        // again: "&amp;lt;" gives "&lt;".
        if (done)
            i = end;
        else
            out += text[i];
    }
    return out;
}

// White space runs become one space, none at the ends.
std::string Collapse(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (IsSpace(c)) {
            // A space is only noted here and written before the next visible character, which
            // drops runs at both ends: "  a \n b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Filled by ReadTag, which appends to the name and only ever sets `end`, so each tag needs a fresh
// object.
struct Tag {
    std::string name;  // lower case
    bool end = false;
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case, first kept

    // The key must be in lower case, as it is compared exactly. An attribute written without a
    // value gives an empty string, a missing one gives none; callers use that difference to choose
    // defaults.
    std::optional<std::string> Attribute(std::string_view key) const {
        for (const auto& [name, value] : attributes)
            if (name == key) return value;
        return std::nullopt;
    }
};

// The tag at `at` (just past its '<'); false when it is not closed before the end or holds a '<'.
bool ReadTag(std::string_view html, std::size_t& at, Tag& tag) {
    if (at < html.size() && html[at] == '/') {
        tag.end = true;
        ++at;
    }
    while (at < html.size() && (IsAlpha(html[at]) || IsDigit(html[at]))) tag.name += Lower(html[at++]);
    while (at < html.size()) {
        const char c = html[at];
        if (c == '>') {
            ++at;
            return true;
        }
        // A '/' between attributes counts as a space, so "<input/>" reads like "<input>".
        if (IsSpace(c) || c == '/') {
            ++at;
            continue;
        }
        // No attribute name can start with these. Refusing them also keeps the loop moving: at a
        // quote or '<' the name below would be empty and `at` would never advance.
        if (c == '<' || c == '"' || c == '\'' || c == '=') return false;
        std::string name;
        while (at < html.size() && !IsSpace(html[at]) && html[at] != '=' && html[at] != '>' &&
               html[at] != '/' && html[at] != '<' && html[at] != '"' && html[at] != '\'')
            name += Lower(html[at++]);
        while (at < html.size() && IsSpace(html[at])) ++at;
        std::string value;
        if (at < html.size() && html[at] == '=') {
            ++at;
            while (at < html.size() && IsSpace(html[at])) ++at;
            if (at >= html.size()) return false;
            if (html[at] == '"' || html[at] == '\'') {
                // A quoted value runs to the next quote of the same kind and may hold '>', '<' or
                // the other quote.
                const std::size_t close = html.find(html[at], at + 1);
                if (close == std::string_view::npos) return false;
                value = Decode(html.substr(at + 1, close - at - 1));
                at = close + 1;
            } else {
                const std::size_t start = at;
                // Only white space or '>' ends an unquoted value, so a '/' belongs to it:
                // "action=/pay/>" gives "/pay/".
                while (at < html.size() && !IsSpace(html[at]) && html[at] != '>') {
                    if (html[at] == '<' || html[at] == '"' || html[at] == '\'' || html[at] == '=' ||
                        html[at] == '`')
                        return false;
                    ++at;
                }
                value = Decode(html.substr(start, at - start));
            }
        }
        if (!tag.Attribute(name)) tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    return false;
}

// The parts are stored in one normal spelling, so two origins can be compared as plain strings.
struct Origin {
    std::string origin;  // "https://host[:port]", the host in lower case, port 443 left out
    std::string path;    // from the first '/', without query and fragment; "/" when empty
    std::string query;   // with its '?', or empty
};

std::optional<Origin> ParseHttps(std::string_view address) {
    constexpr std::string_view SCHEME = "https://";
    if (!StartsWithNoCase(address, SCHEME)) return std::nullopt;
    std::string_view rest = address.substr(SCHEME.size());
    // The fragment is cut first, so that a '/' or '?' inside it is not taken for the start of the
    // path or query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::size_t end = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, end);
    std::string_view host = authority, port;
    // A bracketed IPv6 host has colons of its own, so its port is looked for only after the ']'.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return std::nullopt;
        if (!after.empty()) port = after.substr(1);
    } else if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    const bool plainHost = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return IsAlpha(c) || IsDigit(c) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':';
    });
    // An empty port passes and counts as none. An address with user information is refused here,
    // since its '@' ends up in the host or in the port and neither allows it.
    if (!plainHost || !std::all_of(port.begin(), port.end(), IsDigit) || port.size() > 5) return std::nullopt;
    Origin out;
    out.origin = "https://" + LowerText(host);
    if (!port.empty() && port != "443") out.origin += ":" + std::string(port);
    const std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    const std::size_t question = tail.find('?');
    out.path = std::string(tail.substr(0, question));
    if (question != std::string_view::npos) out.query = std::string(tail.substr(question));
    if (out.path.empty()) out.path = "/";
    return out;
}

// A path with a "." or ".." segment, written out or percent-encoded, is not followed.
bool HasDotSegment(std::string_view path) {
    std::size_t start = 0;
    // The bound is inclusive so that the segment after the last '/' is looked at too, even an
    // empty one; `start` then moves past the size and ends the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        // Lower case first, so "%2E" is found as well. Each replacement shortens the segment by
        // two, so the loop ends: ".%2E" becomes "..".
        std::string segment = LowerText(path.substr(start, end - start));
        for (std::size_t at = segment.find("%2e"); at != std::string::npos; at = segment.find("%2e"))
            segment.replace(at, 3, ".");
        if (segment == "." || segment == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> WebPage::ResolveAction(std::string_view action, std::string_view address) {
    const std::optional<Origin> page = ParseHttps(address);
    if (!page) return std::nullopt;
    while (!action.empty() && IsSpace(action.front())) action.remove_prefix(1);
    while (!action.empty() && IsSpace(action.back())) action.remove_suffix(1);
    if (const std::size_t hash = action.find('#'); hash != std::string_view::npos)
        action = action.substr(0, hash);
    // Spaces, control characters and bytes outside ASCII refuse the whole action. So does a
    // backslash, which browsers read as a '/' and which could therefore name another host.
    const bool plain = std::all_of(action.begin(), action.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F && c != '\\';
    });
    if (!plain) return std::nullopt;
    std::string resolved;
    if (action.empty()) {
        resolved = page->origin + page->path + page->query;
    } else if (action.starts_with("//")) {
        // Has to be tested before the single '/': "//other.example/x" names a host, and the next
        // branch would make it a path on this origin.
        resolved = "https:" + std::string(action);
    } else if (action.front() == '/') {
        resolved = page->origin + std::string(action);
    } else if (action.front() == '?') {
        resolved = page->origin + page->path + std::string(action);
    } else {
        // A colon marks a scheme only before the first '/' or '?', so "a/b:c" stays relative.
        // Without either, `slash` is npos, the largest value, and the comparison still holds.
        const std::size_t colon = action.find(':');
        const std::size_t slash = action.find_first_of("/?");
        const bool hasScheme =
            colon != std::string_view::npos && colon < slash && IsAlpha(action.front()) &&
            std::all_of(action.begin(), action.begin() + static_cast<std::ptrdiff_t>(colon),
                        [](char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; });
        if (hasScheme)
            resolved = std::string(action);
        else
            resolved = page->origin + page->path.substr(0, page->path.rfind('/') + 1) + std::string(action);
    }
    // Actions with another scheme, such as "mailto:", end here, because ParseHttps accepts https
    // alone.
    const std::optional<Origin> target = ParseHttps(resolved);
    if (!target || target->origin != page->origin || HasDotSegment(target->path)) return std::nullopt;
    return target->origin + target->path + target->query;
}

// Keeps the order and any repeated names; an empty list gives an empty string. The pair "a b" and
// "1&2" becomes "a+b=1%262".
std::string WebPage::EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto encode = [](std::string& out, std::string_view text) {
        for (char c : text) {
            // Unsigned, so that the shift below gives 0 to 15 for bytes above 0x7F too.
            const auto byte = static_cast<unsigned char>(c);
            if (IsAlpha(c) || IsDigit(c) || c == '*' || c == '-' || c == '.' || c == '_') {
                out += c;
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += HEX[byte >> 4];
                out += HEX[byte & 0x0F];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // Empty only before the first field, since each field writes at least its '='.
        if (!out.empty()) out += '&';
        encode(out, name);
        out += '=';
        encode(out, value);
    }
    return out;
}

WebPage WebPage::Read(std::string_view html, std::string_view address) {
    WebPage page;
    bool titleRead = false;
    // The form being read: whether it is kept, its submit button found, and the button's text.
    bool inForm = false, formKept = false, hasSubmit = false, inButton = false, buttonIsSubmit = false;
    Form form;
    std::string buttonText;
    std::optional<std::pair<std::string, std::string>> buttonField;
    // Forms already finished are dropped as well: the caller gets the forms of the whole page or
    // none.
    const auto fail = [&page] {
        page.forms.clear();
        page.readable = false;
        return page;
    };
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        const std::string_view text = html.substr(at, open == std::string_view::npos ? open : open - at);
        // Tags inside a button are passed over while the text around them adds up: "<b>Pay</b>
        // now" gives "Pay now".
        if (inButton) buttonText += text;
        if (open == std::string_view::npos) break;
        at = open + 1;
        const std::string_view rest = html.substr(at);
        // Tested before the other "<!" markup, because a comment may contain '>'.
        if (rest.starts_with("!--")) {
            const std::size_t close = html.find("-->", at + 3);
            if (close == std::string_view::npos) return fail();
            at = close + 3;
            continue;
        }
        if (rest.starts_with("!") || rest.starts_with("?")) {
            const std::size_t close = html.find('>', at);
            if (close == std::string_view::npos) return fail();
            at = close + 1;
            continue;
        }
        if (rest.empty() ||
            !(IsAlpha(rest.front()) || (rest.front() == '/' && rest.size() > 1 && IsAlpha(rest[1])))) {
            // A '<' that starts no tag is text.
            if (inButton) buttonText += '<';
            continue;
        }
        Tag tag;
        if (!ReadTag(html, at, tag)) return fail();
        if (!tag.end &&
            (tag.name == "script" || tag.name == "style" || tag.name == "title" || tag.name == "textarea")) {
            // Their text runs to their end tag; no markup inside counts.
            const std::size_t close = FindNoCase(html, "</" + tag.name, at);
            if (close == std::string_view::npos) return fail();
            if (tag.name == "title" && !titleRead) {
                // Decoded before collapsing, so that spaces written as references join the runs.
                // Later titles are skipped.
                page.title = Collapse(Decode(html.substr(at, close - at)));
                titleRead = true;
            }
            // Steps past "</", so ReadTag starts at the name and `ending.end` stays false; only
            // the new position matters.
            at = close + 2;
            Tag ending;
            if (!ReadTag(html, at, ending)) return fail();
            continue;
        }
        if (tag.name == "form") {
            if (tag.end) {
                if (!inForm) continue;
                if (inButton) return fail();
                if (formKept && hasSubmit) {
                    // Added at the form's end, so the button's field follows the hidden inputs
                    // that come after the button in the page too.
                    if (buttonField) form.fields.push_back(*buttonField);
                    if (form.label.empty()) form.label = "Submit";
                    page.forms.push_back(std::move(form));
                }
                inForm = false;
                continue;
            }
            // `inButton` needs no reset for the new form: buttons outside forms are ignored, and a
            // form that ends inside a button fails the page.
            if (inForm) return fail();
            inForm = true;
            hasSubmit = false;
            buttonField.reset();
            form = {};
            // A missing action counts as empty, which resolves to the page's own address.
            const std::optional<std::string> action =
                ResolveAction(tag.Attribute("action").value_or(""), address);
            // A form that is not kept is still read to its end, so broken markup inside it makes
            // the page unreadable as well.
            formKept = LowerText(tag.Attribute("method").value_or("")) == "post" && action;
            if (action) form.action = *action;
            continue;
        }
        if (!inForm) continue;
        if (tag.name == "button") {
            if (tag.end) {
                if (!inButton) continue;
                inButton = false;
                // Waits for the end tag, when the text is complete. The first submit button to get
                // here names the form.
                if (buttonIsSubmit && !hasSubmit) {
                    hasSubmit = true;
                    form.label = Collapse(Decode(buttonText));
                }
                continue;
            }
            if (inButton) return fail();
            inButton = true;
            buttonText.clear();
            // A button without a type submits, as in HTML.
            const std::string type = LowerText(tag.Attribute("type").value_or("submit"));
            buttonIsSubmit = type == "submit";
            if (buttonIsSubmit && !hasSubmit)
                if (std::optional<std::string> name = tag.Attribute("name"); name && !name->empty())
                    buttonField.emplace(*name, tag.Attribute("value").value_or(""));
            continue;
        }
        if (tag.name == "input" && !tag.end) {
            const std::string type = LowerText(tag.Attribute("type").value_or("text"));
            const std::optional<std::string> name = tag.Attribute("name");
            if (type == "hidden" && name && !name->empty()) {
                form.fields.emplace_back(*name, tag.Attribute("value").value_or(""));
            } else if (type == "submit" && !hasSubmit) {
                hasSubmit = true;
                // ReadTag has already decoded attribute values; decoding again would turn
                // "&amp;lt;" into "<". Button text, in contrast, is still raw when it is stored.
                form.label = Collapse(tag.Attribute("value").value_or(""));
                if (name && !name->empty()) buttonField.emplace(*name, tag.Attribute("value").value_or(""));
            }
        }
    }
    if (inForm) return fail();
    page.readable = true;
    return page;
}

}  // namespace Engine
