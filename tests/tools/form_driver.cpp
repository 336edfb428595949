#include "tests/support/form_driver.h"

#include <iostream>

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        velonte::FormDriver driver(velonte::ParseStartOptions(arguments));
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Request(line) << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
