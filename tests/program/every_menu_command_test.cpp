/*
 * Hands the program that VELONTE_PROGRAM names to the shared menu walk.
 */
#include "tests/program/every_menu_command.h"

#include <gtest/gtest.h>

namespace velonte {
namespace {

TEST(TheProgram, OpensEveryMenuCommandAndPreviewsItsPrintWithoutAMessage) {
    WorkEveryMenuCommand(VELONTE_PROGRAM);
}

}  // namespace
}  // namespace velonte
