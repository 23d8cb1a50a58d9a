// TBaseXiUTI: the in-memory user base: its five tables, its kind (1 the controller's master base, 2 a program's
// copy) and the data server the program serves. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "tables/BaseXi.h"

namespace korvo {

inline constexpr uint8_t kGenreBaseUTIMaitre = 1;
inline constexpr uint8_t kGenreBaseUTICopie = 2;

class TBaseXiUTI : public TBaseXi {
  KORVO_CLASSE(TBaseXiUTI, TBaseXi)
 public:
  TBaseXiUTI(int32_t rang, uint8_t genre);

  int32_t Rang() const { return FRang; }
  uint8_t Genre() const { return FGenre; }
  bool EstCopie() const { return FGenre == kGenreBaseUTICopie; }

  TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
  TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }
  TXiServeurSecondaire* ServeursSecondaires() const { return FServeursSecondaires; }
  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  TXiAffectationUtilisateur* Affectations() const { return FAffectations; }

  // The identifier (GUID text) of the data server this program serves; empty for the launcher.
  const std::string& IdentifiantServeurDonneesCourant() const { return FIdentifiantServeurCourant; }
  void SetIdentifiantServeurDonneesCourant(std::string identifiant) {
    FIdentifiantServeurCourant = std::move(identifiant);
  }
  // The data server of that identifier; without identifier, in single-data-server mode, the single one; else 0.
  uint32_t NumeroServeurDonneesCourant();

  // Ready-made queries on the current data server.
  TypeGenreAutorisation NiveauAutorisationAffectation(uint32_t utilisateur) {
    return FAffectations->NiveauAutorisationAffectation(utilisateur, NumeroServeurDonneesCourant());
  }
  bool EstAdministrateur(uint32_t utilisateur) {
    return FAffectations->EstAdministrateur(utilisateur, NumeroServeurDonneesCourant());
  }

 protected:
  void CreerTables() override;

 private:
  int32_t FRang;
  uint8_t FGenre;
  std::string FIdentifiantServeurCourant;
  TXiGroupeUtilisateurs* FGroupes = nullptr;
  TXiServeurDonnees* FServeursDonnees = nullptr;
  TXiServeurSecondaire* FServeursSecondaires = nullptr;
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiAffectationUtilisateur* FAffectations = nullptr;
};

}  // namespace korvo
