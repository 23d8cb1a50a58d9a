// TFuseauEssai: the process's time zone (TZ) set for a test's life and put back after it. Not thread-safe: tests
// that use it set the zone before starting threads.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace korvo::tests {

class TFuseauEssai {
 public:
  explicit TFuseauEssai(const char* AZone) {
    if (const char* tz = std::getenv("TZ")) FAncien = tz, FAvait = true;
    setenv("TZ", AZone, 1);
    tzset();
  }
  ~TFuseauEssai() {
    if (FAvait)
      setenv("TZ", FAncien.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TFuseauEssai(const TFuseauEssai&) = delete;
  TFuseauEssai& operator=(const TFuseauEssai&) = delete;

 private:
  std::string FAncien;
  bool FAvait = false;
};

}  // namespace korvo::tests
