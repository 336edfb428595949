#pragma once

#include <nlohmann/json.hpp>

#include "host/erp/start.h"
#include "tests/support/turns.h"

namespace velonte {

// The real host and add-on without a display, worked through JSON requests: see docs/form-driver.md.
class FormDriver : private UserInterface {
public:
    using Json = nlohmann::json;

    // Throws Error when the program cannot start.
    explicit FormDriver(const StartOptions& options);
    ~FormDriver() override;

    // One line in, one line out. The reply comes when the program next waits for the clerk.
    std::string Request(const std::string& line);
    // How long the program has worked on the requests so far, each from the moment it took it to the
    // moment it waited for the clerk again: without the reading and writing of the lines.
    double SecondsWorked() const { return secondsWorked_; }

    HostApplication& Application() { return *application_; }

private:
    struct Box {
        std::string text;
        BoxType type;
        std::optional<Answer> answer;
    };

    Answer ShowBox(const std::string& text, BoxType type) override;
    void RunDialog(CParsedDialog& dialog) override;
    void Print(const PrintJob& job) override;
    void BatchRefreshed(CMasterFrame& form) override;

    void Obey(const Json& request);
    void Do(const Json& request);
    void Find(const Json& criteria);
    void Set(const Json& request);
    void Search(const Json& request);
    void Press(int command);
    void ChangeGrid(const Json& request);
    void AnswerBox(int button);

    // These refuse while something else is in front.
    CMasterFrame& Form() const;
    FormPage& Page() const;
    FormPage* PageBehindBox() const;

    Json Reply();

    std::unique_ptr<HostApplication> application_;
    Date workingDate_;
    Box* box_ = nullptr;
    std::vector<CParsedDialog*> dialogs_;
    std::optional<std::string> refusal_;
    // An exception that escaped the program: a fault of its own, not a refusal.
    std::optional<std::string> fault_;
    std::optional<Json> choices_;
    Json printed_ = Json::array();
    int refreshesUntilStop_ = 0;
    Turns turns_;
    double secondsWorked_ = 0;
};

}  // namespace velonte
