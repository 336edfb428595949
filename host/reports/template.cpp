/*
 * Parses a Mustache text once into a tree of nodes, then fills it by walking that tree for a
 * scope. The library only parses and escapes; FillChildren, FillTag and FillSection call one
 * another to choose what is written, and hand the text, values and parts to the callbacks of
 * Output. Failures are tied to a line of the layout.
 */
#include "host/reports/template.h"

#include <algorithm>

#include "host/reports/value_formats.h"

namespace velonte {

namespace mustache = kainjow::mustache;

Template::Template(LayoutText source) : source_(std::move(source)) {
    mustache::context<std::string> noData;
    mustache::context_internal<std::string> context(noData);
    std::string fault;
    mustache::parser<std::string>(source_.text, context, root_, fault);
    if (fault.empty()) return;

    // The parser's messages end with the position.
    const std::size_t position = std::stoul(fault.substr(fault.rfind(' ')));
    PlaceAt(position).Fail(fault.find("section") == fault.npos
                               ? "un campo aperto con {{ non è chiuso con }}."
                               : "{{#Nome}} e {{/Nome}} non si corrispondono.");
}

void Template::FillChildren(const Node& parent, const RowScope& scope, const Output& output) const {
    for (const Node& node : parent.children) {
        try {
            FillTag(node, scope, output);
        } catch (const LayoutError&) {
            // Already placed by an inner node; placing it again would point to the enclosing
            // section instead.
            throw;
        } catch (const Error& error) {
            PlaceAt(node.position).Fail(error.what());
        }
    }
}

void Template::FillTag(const Node& node, const RowScope& scope, const Output& output) const {
    using enum mustache::tag_type;
    switch (node.tag.type) {
        case text:
            return output.writeText(node.text);
        case variable:
        // Double and triple braces take the same path, so the layout cannot choose to skip what
        // writeValue does.
        case unescaped_variable:
            return output.writeValue(FormatTag(node.tag.name, scope));
        case section_begin:
        case section_begin_inverted:
            return FillSection(node, scope, output);
        case partial:
            return output.includePart(node.tag.name, scope);
        default:
            return;
    }
}

void Template::FillSection(const Node& node, const RowScope& scope, const Output& output) const {
    const bool inverted = node.tag.type == mustache::tag_type::section_begin_inverted;
    const RowSet* set = scope.Rows(node.tag.name);
    if (set && !inverted) {
        for (std::size_t index = 0; index < set->rows.size(); ++index) {
            // Each row becomes the innermost scope, with the current one around it, so the body
            // can still name outer values.
            FillChildren(node, RowScope(*set, index, &scope), output);
        }
        return;
    }
    const bool blank = set ? set->rows.empty() : IsBlank(scope.Value(node.tag.name));
    // A plain section is filled when the value is not blank, an inverted one when it is. An
    // inverted section over an empty set has no row, so it keeps the current scope.
    if (blank == inverted) FillChildren(node, scope, output);
}

LayoutPlace Template::PlaceAt(std::size_t position) const {
    const auto linesBefore = std::ranges::count(std::string_view(source_.text).substr(0, position), '\n');
    return {source_.start.file, source_.start.line + static_cast<int>(linesBefore)};
}

std::string EscapeHtml(const std::string& text) {
    std::string html;
    for (const char character : mustache::html_escape(text)) {
        // Added after the escaping, which would otherwise turn the tag itself into visible text.
        if (character == '\n') html += "<br>";
        html += character;
    }
    return html;
}

}  // namespace velonte
