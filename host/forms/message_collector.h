#pragma once

#include <string>
#include <vector>

namespace velonte {

enum class Severity { Information, Warning, Error };

// Gathers what an operation has to say, to be shown when it is over.
class MessageCollector {
public:
    struct Message {
        std::string text;
        Severity severity;
    };

    void AddMessage(std::string text, Severity severity = Severity::Error);

    // Takes all the other's messages, in order, if there is an error or a warning among them.
    void AddProblemsOf(const MessageCollector& other);

    bool IsEmpty() const { return messages_.empty(); }
    bool HasErrors() const;
    // An error or a warning.
    bool HasProblems() const;

    const std::vector<Message>& Messages() const { return messages_; }
    // A message to a line.
    std::string Text() const;
    void Clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
};

}  // namespace velonte
