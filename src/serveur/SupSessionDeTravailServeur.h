// TSupSessionDeTravailServeur: the work session of a served planning base: it may be opened only while the base's
// committed changes produce no modification commands (the base's second control flag off), since otherwise each
// change is on disk as soon as it is committed. Main thread only, as the base.
#pragma once

#include "bases/ControleBase.h"
#include "serveur/SupSessionDeTravail.h"

namespace korvo {

class TSupSessionDeTravailServeur : public TSupSessionDeTravail {
 public:
  using TSupSessionDeTravail::TSupSessionDeTravail;
  bool PeutOuvrir() override { return FControle && !FControle->GetCreationCommandes(); }
};

}  // namespace korvo
