#include "Librairies/LibrairiesKorvo/FairePatienter.h"

#include <utility>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"

namespace korvo {

namespace {
TypeProcFairePatienter gProcFairePatienter = nullptr;
}  // namespace

void FairePatienter(const std::string& AText, const TypeProcPatience& AProc) {
  if (!gProcFairePatienter) gProcFairePatienter = FairePatienterSansFenetre;
  // The procedure is held for the whole call, even if it replaces the routine.
  const TypeProcPatience proc = AProc;
  gProcFairePatienter(AText, proc);
}

void FairePatienterSansFenetre(const std::string& AText, const TypeProcPatience& AProc) {
  TPatience patience(AText, OP_JaugeInfinie);
  if (AProc) AProc();
}

TypeProcFairePatienter DefinirProcFairePatienter(TypeProcFairePatienter AProc) {
  return std::exchange(gProcFairePatienter, AProc);
}

}  // namespace korvo
