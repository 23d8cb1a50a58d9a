// TNetBaseUTI: the stored user base (".profils"): its five stored tables, its version and the further product
// names it accepts, the slots of the managers of its initial articles, and the raising of the change
// notifications of its users, groups and assignments. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bases/NetBaseTrans.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/NetTablesUTI.h"

namespace korvo {

// The tables of the user base, in the order of their slots.
enum TypeTableUTI : uint8_t {
  TUTI_ServeursDonnees,
  TUTI_ServeursSecondaires,
  TUTI_Utilisateurs,
  TUTI_Groupes,
  TUTI_Affectations
};

// Version 4.0.0.0 "Zekora".
TypeVersion VersionBaseUtilisateurs();

class TNetBaseUTI : public TNetBaseTrans {
  KORVO_CLASSE(TNetBaseUTI, TNetBaseTrans)
 public:
  // The in-memory base outlives the stored base (its owner frees the stored base first).
  TNetBaseUTI(int32_t rang, TBaseXiUTI* baseXi, TypeVersion version = VersionBaseUtilisateurs());
  ~TNetBaseUTI() override;

  TBaseXiUTI* BaseXiUTI() const { return FBaseXiUTI; }
  TNetUtilisateur* NetUtilisateurs() const { return FNetUtilisateurs; }

  // ---- Product names ----
  std::vector<std::string>& AutresNomsProduit() { return FAutresNomsProduit; }
  // Its own name ignoring case, or one of the further names.
  bool AccepteNomProduit(std::string_view nom) const;

  // ---- Initial articles ----
  // Registered at once with the in-memory base for its table (nil empties the slot).
  void SetGestionnaireArticlesInitiaux(TypeTableUTI table, TRef<IGestionnaireArticlesInitiaux> gestionnaire);
  IGestionnaireArticlesInitiaux* GestionnaireArticlesInitiaux(TypeTableUTI table) const {
    return FGestionnaires[table].get();
  }
  // Runs the managers of every table (with `sansCreation` they only look their articles up).
  void CreerArticlesInitiaux(bool sansCreation);

  // ---- Notifications ----
  void ArticleModifie(TNetXi* table, uint8_t genre, uint32_t numero) override;
  TRef<ITransactionBase> CreerTransaction(bool simulation) override;
  // The outermost transaction ended: committed, the notifications of the tables it changed are raised.
  void FinTransactionExterne(bool validee);

 protected:
  void ApresLecture(TRef<IResultat>& erreurs) override;
  void ListeProxiesChangee() override;

 private:
  void EvenementBase(TNetBase*, TypeEvenementNetBase evenement);
  void NotifierEnAttente();

  TBaseXiUTI* FBaseXiUTI;
  std::vector<std::string> FAutresNomsProduit;
  std::array<TRef<IGestionnaireArticlesInitiaux>, 5> FGestionnaires;
  TNetGroupeUtilisateurs* FNetGroupes = nullptr;
  TNetServeurDonnees* FNetServeurs = nullptr;
  TNetServeurSecondaire* FNetSecondaires = nullptr;
  TNetUtilisateur* FNetUtilisateurs = nullptr;
  TNetAffectationUtilisateur* FNetAffectations = nullptr;
  bool FLecture = false;
  bool FUtilisateursChanges = false;
  bool FGroupesChanges = false;
  bool FAffectationsChangees = false;
};

}  // namespace korvo
