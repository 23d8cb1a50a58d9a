// A double of the console's administration journal: every entry written down as "CODE niveau texte"; paths shown
// between "<*" and "*>".
#pragma once

#include <string>
#include <vector>

#include "serveur/I_AdminJournalEvenement.h"

namespace korvo::tests {

class TAdminJournalEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  KORVO_CLASSE(TAdminJournalEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)
 public:
  TAdminJournalEssai() : TObjetInterfacable(false) {}
  void AjouterEvenement(const std::string& code, int32_t niveau, const std::string& texte) override {
    Entrees.push_back(code + " " + std::to_string(niveau) + " " + texte);
  }
  // Every entry of the categories, one a line.
  std::string GetJournal(const std::vector<std::string>& categories, uint32_t) override {
    std::string r;
    for (const std::string& c : categories)
      for (const std::string& e : DuCode(c)) r += e + "\n";
    return r;
  }
  std::string FormeAffichageChemin(const std::string& chemin) override { return "<*" + chemin + "*>"; }
  // The entries of one code, in order.
  std::vector<std::string> DuCode(const std::string& code) const {
    std::vector<std::string> r;
    for (const std::string& e : Entrees)
      if (e.starts_with(code + " ")) r.push_back(e);
    return r;
  }
  std::vector<std::string> Entrees;
};

}  // namespace korvo::tests
