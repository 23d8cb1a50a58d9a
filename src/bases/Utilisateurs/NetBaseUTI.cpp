#include "bases/Utilisateurs/NetBaseUTI.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/Utilisateurs/NotificationsBaseUtilisateurs.h"

namespace korvo {

namespace {

// The transaction of the user base: once the outermost one has committed (its commands written and broadcast),
// the base raises the notifications of the tables it changed; once rolled back, it forgets them.
class TNetTransactionUTI : public TNetTransaction {
  KORVO_CLASSE(TNetTransactionUTI, TNetTransaction)
 public:
  TNetTransactionUTI(TNetBaseUTI* base, bool simulation)
      : TNetTransaction(base, simulation, base->GetBaseXi()), FBaseUTI(base) {}

 protected:
  void CommitCorps() override {
    TNetTransaction::CommitCorps();
    if (!FParent) FBaseUTI->FinTransactionExterne(!FSimulation);
  }
  void RollbackCorps() override {
    TNetTransaction::RollbackCorps();
    if (!FParent) FBaseUTI->FinTransactionExterne(false);
  }

 private:
  TNetBaseUTI* FBaseUTI;
};

}  // namespace

TypeVersion VersionBaseUtilisateurs() { return TypeVersion::Create({4, 0, 0, 0}, "Zekora"); }

TNetBaseUTI::TNetBaseUTI(int32_t rang, TBaseXiUTI* baseXi, TypeVersion version)
    : TNetBaseTrans(std::move(version), ".profils", rang), FBaseXiUTI(baseXi) {
  AttacherBaseXi(baseXi);
  FNetGroupes = InscrireTable<TNetGroupeUtilisateurs>(baseXi->Groupes(), {}, "GROUPEUTILISATEURS");
  FNetServeurs = InscrireTable<TNetServeurDonnees>(baseXi->ServeursDonnees(), {}, "SERVEURDONNEES");
  FNetSecondaires = InscrireTable<TNetServeurSecondaire>(baseXi->ServeursSecondaires(), {}, "SERVEURSECONDAIRE");
  FNetSecondaires->ServeursDonnees = baseXi->ServeursDonnees();
  FNetUtilisateurs = InscrireTable<TNetUtilisateur>(baseXi->Utilisateurs(), {}, "UTILISATEUR");
  FNetAffectations = InscrireTable<TNetAffectationUtilisateur>(baseXi->Affectations(), {}, "AFFECTATIONUTILISATEUR");
  FNetAffectations->BaseXi = baseXi;
  InvocateurEvenementNetBase()->Ajouter(
      TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TNetBaseUTI::EvenementBase));
}

TNetBaseUTI::~TNetBaseUTI() {
  InvocateurEvenementNetBase()->Enlever(
      TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TNetBaseUTI::EvenementBase));
  Fermer();
  for (TRef<IGestionnaireArticlesInitiaux>& g : FGestionnaires) g = nullptr;
  LibererNetDonnees();
}

bool TNetBaseUTI::AccepteNomProduit(std::string_view nom) const {
  if (EgalesSansCasse(nom, GetVersionProgramme().NomApplication)) return true;
  for (const std::string& autre : FAutresNomsProduit)
    if (autre == nom) return true;
  return false;
}

void TNetBaseUTI::SetGestionnaireArticlesInitiaux(TypeTableUTI table,
                                                  TRef<IGestionnaireArticlesInitiaux> gestionnaire) {
  FGestionnaires[table] = gestionnaire;
  TXiClientServeur_* tables[] = {FBaseXiUTI->ServeursDonnees(), FBaseXiUTI->ServeursSecondaires(),
                                 FBaseXiUTI->Utilisateurs(), FBaseXiUTI->Groupes(), FBaseXiUTI->Affectations()};
  FBaseXiUTI->AjouterGestionnaireArticlesInitiaux(tables[table]->ClasseTable(), std::move(gestionnaire));
}

void TNetBaseUTI::CreerArticlesInitiaux(bool sansCreation) {
  // The single data server first, then the users and the groups, whatever the order of the tables.
  for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(FBaseXiUTI->ServeursDonnees()),
                                   static_cast<TXiClientServeur_*>(FBaseXiUTI->ServeursSecondaires()),
                                   static_cast<TXiClientServeur_*>(FBaseXiUTI->Utilisateurs()),
                                   static_cast<TXiClientServeur_*>(FBaseXiUTI->Groupes()),
                                   static_cast<TXiClientServeur_*>(FBaseXiUTI->Affectations())})
    FBaseXiUTI->CreerArticlesInitiaux(table->ClasseTable(), sansCreation);
}

void TNetBaseUTI::ArticleModifie(TNetXi* table, uint8_t genre, uint32_t numero) {
  TNetBaseTrans::ArticleModifie(table, genre, numero);
  TXiClientServeur_* xi = table->GetXi();
  if (xi == FBaseXiUTI->Utilisateurs())
    FUtilisateursChanges = true;
  else if (xi == FBaseXiUTI->Groupes())
    FGroupesChanges = true;
  else if (xi == FBaseXiUTI->Affectations())
    FAffectationsChangees = true;
  else
    return;
  // A change outside any transaction (a received command) stands alone.
  if (!EnTransaction()) {
    if (FLecture || EnSimulation())
      FUtilisateursChanges = FGroupesChanges = FAffectationsChangees = false;
    else
      NotifierEnAttente();
  }
}

TRef<ITransactionBase> TNetBaseUTI::CreerTransaction(bool simulation) {
  if (!simulation && EstCopieCliente()) return TNetBaseTrans::CreerTransaction(simulation);
  return TRef<ITransactionBase>(
      static_cast<ITransactionBase*>(korvo::Creer<TNetTransactionUTI>(this, simulation).release()));
}

void TNetBaseUTI::FinTransactionExterne(bool validee) {
  if (validee && !FLecture)
    NotifierEnAttente();
  else
    FUtilisateursChanges = FGroupesChanges = FAffectationsChangees = false;
}

void TNetBaseUTI::NotifierEnAttente() {
  const bool utilisateurs = std::exchange(FUtilisateursChanges, false);
  const bool groupes = std::exchange(FGroupesChanges, false);
  const bool affectations = std::exchange(FAffectationsChangees, false);
  if (utilisateurs) TypeNotifierChangementUtilisateurs::Notifier(FBaseXiUTI);
  if (groupes) TypeNotifierChangementGroupesUtilisateurs::Notifier(FBaseXiUTI);
  if (affectations) TypeNotifierChangementAffectationsUtilisateurs::Notifier(FBaseXiUTI);
}

void TNetBaseUTI::EvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_AvantLectureDonnees) FLecture = true;
  if (evenement == evt_FinLectureBase || evenement == evt_AvantFermetureBase) {
    FLecture = false;
    FUtilisateursChanges = FGroupesChanges = FAffectationsChangees = false;
  }
}

void TNetBaseUTI::ApresLecture(TRef<IResultat>& erreurs) {
  TNetBaseTrans::ApresLecture(erreurs);
  // The well-known articles are looked up again.
  CreerArticlesInitiaux(true);
  // Passwords read in a readable form are verifiers now: the file must be written again.
  if (FNetUtilisateurs->PrendreNombreMotsDePasseConvertis() > 0) SetModifiee(true);
}

void TNetBaseUTI::ListeProxiesChangee() {
  SetListeProxies(GetListeProxiesLocale());
  TSetupBaseXi::SetListeProxies(FBaseXiUTI, GetListeProxies());
}

}  // namespace korvo
