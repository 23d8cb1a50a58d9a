// The QApplication of the Qt suites: one per process, offscreen, 96 dpi, Arial's metrics (Liberation Sans), on the
// main loop through our dispatcher. Fixtures derive from TEssaiQt.
#pragma once

#include <gtest/gtest.h>

class QApplication;

namespace korvo::essai {

// Created at the first call (main thread).
QApplication& ApplicationQtEssai();

class TEssaiQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ApplicationQtEssai(); }
};

}  // namespace korvo::essai
