// A test double of the event journals: records every event written up to level NiveauMax (1: the debug lines are left
// out, as by the journals' default activation), in order; TJournalCapture installs one for its lifetime.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo::tests {

struct TEvenementJournal {
  std::string Categorie, Priorite, Information, Detail;
  uint32_t Niveau;
};

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  KORVO_CLASSE(TJournauxEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  explicit TJournauxEssai(bool libererAZero = false) : TObjetInterfacable(libererAZero) {}
  void CreerJournaux() override {}
  void EcrireEvenement(const std::string& c, const std::string& p, const std::string& i, const std::string& d,
                       uint32_t n) override {
    if (n <= NiveauMax) Evenements.push_back({c, p, i, d, n});
  }
  void DeclarerCategorie(const std::string&, const std::string&, const std::string&, int32_t, bool, uint32_t,
                         uint32_t) override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActif(TypeGenreJournalEvenement, bool) override {}
  TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement) override { return {}; }
  std::string GetNomFichier(TypeGenreJournalEvenement) override { return NomFichier; }
  TStream* GetFluxFichier(TypeGenreJournalEvenement) override { return nullptr; }
  void Afficher(TypeGenreJournalEvenement AGenre) override { Affiches.push_back(AGenre); }

  std::vector<TEvenementJournal> Evenements;
  // The journals shown.
  std::vector<TypeGenreJournalEvenement> Affiches;
  uint32_t NiveauMax = 1;
  // The journal's file the double names (none by default).
  std::string NomFichier;
};

// The journal lines written while the object lives.
struct TJournalCapture {
  TJournalCapture() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
  }
  ~TJournalCapture() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  TJournalCapture(const TJournalCapture&) = delete;
  TJournalCapture& operator=(const TJournalCapture&) = delete;
  TProprio<TJournauxEssai> journaux{korvo::Creer<TJournauxEssai>()};
};

}  // namespace korvo::tests
