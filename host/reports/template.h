#pragma once

#include <kainjow/mustache.hpp>

#include <functional>

#include "host/reports/layout.h"
#include "host/reports/report_data.h"

namespace velonte {

// A Mustache text. Unlike plain Mustache it knows formats, takes zero and the empty text for false, fails
// on a name that it does not know, and has no way to write a value unescaped.
class Template {
public:
    struct Output {
        std::function<void(const std::string& text)> writeText;
        std::function<void(const std::string& value)> writeValue;
        std::function<void(const std::string& name, const RowScope& scope)> includePart;
    };

    // Both throw LayoutError.
    explicit Template(LayoutText source);
    void Fill(const RowScope& scope, const Output& output) const { FillChildren(root_, scope, output); }

private:
    using Node = kainjow::mustache::component<std::string>;

    void FillChildren(const Node& parent, const RowScope& scope, const Output& output) const;
    void FillTag(const Node& node, const RowScope& scope, const Output& output) const;
    void FillSection(const Node& node, const RowScope& scope, const Output& output) const;
    LayoutPlace PlaceAt(std::size_t position) const;

    LayoutText source_;
    Node root_;
};

std::string EscapeHtml(const std::string& text);

}  // namespace velonte
