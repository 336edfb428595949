/*
 * Keeps messages in the order they came, tells how serious they are and joins their texts for
 * display.
 */
#include "host/forms/message_collector.h"

#include <algorithm>

#include "host/values/text.h"

namespace velonte {

void MessageCollector::AddMessage(std::string text, Severity severity) {
    messages_.push_back({std::move(text), severity});
}

void MessageCollector::AddProblemsOf(const MessageCollector& other) {
    // All or nothing: information travels along with a warning or an error, but a collector with
    // information alone adds nothing.
    if (other.HasProblems())
        messages_.insert(messages_.end(), other.messages_.begin(), other.messages_.end());
}

bool MessageCollector::HasErrors() const {
    return std::ranges::any_of(messages_,
                               [](const Message& message) { return message.severity == Severity::Error; });
}

bool MessageCollector::HasProblems() const {
    return std::ranges::any_of(messages_,
                               [](const Message& message) { return message.severity >= Severity::Warning; });
}

std::string MessageCollector::Text() const {
    std::vector<std::string> lines;
    for (const Message& message : messages_) lines.push_back(message.text);
    return Join(lines, "\n");
}

}  // namespace velonte
