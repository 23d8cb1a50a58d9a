// TSupSessionDeTravail: the work session of a planning base held by a program that never opens one.
// Main thread only, as the base.
#pragma once

#include "bases/NetSessionDeTravail.h"

namespace korvo {

class TSupSessionDeTravail : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return false; }
};

}  // namespace korvo
