// A register of external files in memory for the external-file service's tests: roots per genre, rows in a map
// (not transactional: the tests follow the files), a switch that makes it refuse every change, and the transactions
// and journal folder the tests give it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "bases/ServiceFichierExterne.h"

namespace korvo::tests {

class TRegistreEssai : public TObjetInterfacable, public virtual IRegistreFichiersExternes {
  KORVO_CLASSE(TRegistreEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IRegistreFichiersExternes)
 public:
  TRegistreEssai() : TObjetInterfacable(false) {}
  std::string RepertoireRacine(uint32_t genre) override {
    auto r = Racines.find(genre);
    return r == Racines.end() ? std::string() : r->second;
  }
  bool LireFichierExterne(uint32_t numero, TypeEnregistrementFichierExterne& e) override {
    auto l = Lignes.find(numero);
    if (l == Lignes.end()) return false;
    e = l->second;
    return true;
  }
  uint32_t CreerFichierExterne(const TypeEnregistrementFichierExterne& e) override {
    if (Refuser) throw std::runtime_error("refusé");
    Lignes[++Dernier] = e;
    return Dernier;
  }
  void ModifierFichierExterne(uint32_t numero, const TypeEnregistrementFichierExterne& e) override {
    if (Refuser) throw std::runtime_error("refusé");
    Lignes.at(numero) = e;
  }
  void SupprimerFichierExterne(uint32_t numero) override {
    if (Refuser) throw std::runtime_error("refusé");
    Lignes.erase(numero);
  }
  bool ChercherFichierExterne(uint32_t genre, const std::string& relatif,
                              TypeEnregistrementFichierExterne& e) override {
    for (const auto& [numero, ligne] : Lignes)
      if (ligne.Genre == genre && ligne.CheminRelatif == relatif) {
        e = ligne;
        return true;
      }
    return false;
  }
  IBaseTrans* Transactions() override { return Base; }
  std::string RepertoireJournal() override { return Journal; }

  std::map<uint32_t, std::string> Racines;
  std::map<uint32_t, TypeEnregistrementFichierExterne> Lignes;
  uint32_t Dernier = 0;
  bool Refuser = false;
  IBaseTrans* Base = nullptr;
  std::string Journal;
};

}  // namespace korvo::tests
