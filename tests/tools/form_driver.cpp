#include "tests/support/form_driver.h"

#include <algorithm>
#include <iostream>

#include "tests/support/failing_connection.h"

namespace {

// `--kill-at-statement K` ends the program with SIGKILL in place of its Kth database statement, counted
// from its first request, as a power cut or a killed task would end it there.
int TakeKillAt(std::vector<std::string>& arguments) {
    const auto option = std::ranges::find(arguments, "--kill-at-statement");
    if (option == arguments.end()) return 0;
    if (option + 1 == arguments.end()) throw velonte::Error("--kill-at-statement needs a number");
    const int statement = std::stoi(option[1]);
    arguments.erase(option, option + 2);
    return statement;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        const int killAt = TakeKillAt(arguments);
        velonte::StartOptions options = velonte::ParseStartOptions(arguments);
        velonte::FailingConnection* counted = nullptr;
        if (killAt > 0) {
            options.connect = [&counted](const std::string& database) {
                auto connection =
                    std::make_unique<velonte::FailingConnection>(velonte::OpenConnection(database));
                counted = connection.get();
                return connection;
            };
        }
        velonte::FormDriver driver(options);
        if (counted) counted->KillAt(killAt);
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Request(line) << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
