#pragma once

#include <string>

namespace velonte {

// Starts the program on a new sample company of the test's own, which the program makes from its default
// data, and quits. Then starts it again, and at the keyboard opens every menu command, goes to its last
// record, previews its print where it has one, and closes it. Fails the test on a crash, a message box,
// or a form that does not come to the front. Prints how long the second start took to its first form.
void WorkEveryMenuCommand(const std::string& program);

}  // namespace velonte
