// A recently-opened-bases double that records the bases memorised.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

namespace korvo::tests {

// Records the bases memorised.
class TDernieresBasesEssai : public TObjetInterfacable, public virtual IGestionDernieresBasesOuvertes {
  KORVO_CLASSE(TDernieresBasesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionDernieresBasesOuvertes)
 public:
  TDernieresBasesEssai() : TObjetInterfacable(true) {}
  int32_t GetNbMaxBasesVisibles() override { return 4; }
  void SetNbMaxBasesVisibles(int32_t) override {}
  int32_t GetNbMaxBasesMemorisees() override { return 4; }
  int32_t GetNbBasesMemorisees() override { return static_cast<int32_t>(Bases.size()); }
  std::string GetBaseMemorisee(int32_t n) override { return n < GetNbBasesMemorisees() ? Bases[n] : std::string(); }
  TRef<IInvocateurMultiple<TEvenementBasesOuvertes>> GetEvenementBasesOuvertes() override { return nullptr; }
  void MemoriserBase(const std::string& base, bool ajouter) override {
    if (ajouter) Bases.push_back(base);
  }
  std::vector<std::string> Bases;
};

}  // namespace korvo::tests
