#include "serveur/ObservateursBaseServie.h"

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/NotificationsBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "tables/I_TransactionBase.h"

namespace korvo {

namespace {

TypeVersion VersionApplication() {
  TRef<IInformationApplication> information = GetInformationApplication();
  return information ? information->GetVersion() : TypeVersion{};
}

// One synchronisation call through the base's service, in a transaction of its own so that what it changes is
// written to the file and sent to the client copies like any other change; a failure is undone, journaled and goes
// no further.
template <class F>
void Synchroniser(TBaseXiZK& base, const char* action, F appel) {
  IServiceAdministreUtilisateur* service = TServicesStockageZK::DeLaBase(&base).ServiceAdministreUtilisateur();
  if (!service) return;
  try {
    TRef<ITransactionBase> transaction = base.CreerTransaction(false);
    try {
      appel(*service);
    } catch (...) {
      transaction->Rollback();
      throw;
    }
    transaction->Commit();
  } catch (const std::exception& e) {
    JournaliserEchec("Serveur", action, e.what());
  } catch (...) {
    JournaliserEchec("Serveur", action, "exception");
  }
}

}  // namespace

// ---- Stored-base events ----

void TObservateurNetBase::Abonner(TInvocateurEvenementNetBase* evenements) {
  FEvenements = TRef<TInvocateurEvenementNetBase>(evenements);
  if (FEvenements)
    FEvenements->Ajouter(TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TObservateurNetBase::Recevoir));
}

void TObservateurNetBase::Desabonner() {
  if (TRef<TInvocateurEvenementNetBase> evenements = std::exchange(FEvenements, nullptr))
    evenements->Enlever(TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TObservateurNetBase::Recevoir));
}

void TObservateurNetBase::Recevoir(TNetBase* base, TypeEvenementNetBase evenement) {
  if (evenement == evt_DestructionBase) Desabonner();
  SurEvenementBase(base, evenement);
}

// ---- Exclusive mode ----

TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee(
    TBaseXi& baseXi, TGestionnaireInvocateursMultiples& gestionnaire, TNetBase* netBase)
    : FBaseXi(baseXi), FNetBase(netBase), FGestionnaireEvenements(gestionnaire) {
  GetEvenementChangementModeExclusif(FGestionnaireEvenements)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementModeExclusif>>(
          this, &TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif));
  Abonner(netBase ? netBase->InvocateurEvenementNetBase() : nullptr);
}

TGestionChangementsModeExclusifSurBasePubliee::~TGestionChangementsModeExclusifSurBasePubliee() {
  GetEvenementChangementModeExclusif(FGestionnaireEvenements)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementModeExclusif>>(
          this, &TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif));
}

void TGestionChangementsModeExclusifSurBasePubliee::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_DestructionBase) FNetBase = nullptr;
}

void TGestionChangementsModeExclusifSurBasePubliee::SurChangementModeExclusif(
    const TEvenementChangementModeExclusif& evenement) {
  if (evenement.aGenreProcess != GP_Serveur) return;
  // Out of service while the server is in exclusive mode.
  if (FNetBase) FNetBase->SetEstEnService(!evenement.aModeExclusif);
  ApresChangementModeExclusif(evenement.aModeExclusif, evenement.aModificationsValidees);
}

void TGestionChangementsModeExclusifSurBasePublieeZK::ApresChangementModeExclusif(bool modeExclusif,
                                                                                  bool modificationsValidees) {
  if (modeExclusif || modificationsValidees) return;
  auto* base = dynamic_cast<TBaseXiZK*>(&FBaseXi);
  if (!base) return;
  const TypeVersion version = VersionApplication();
  Synchroniser(*base, "Synchronisation générale des utilisateurs",
               [&](IServiceAdministreUtilisateur& s) { s.SynchroniserGeneral(version); });
}

// ---- User copies ----

TGestionSynchronisationAdministreUtilisateur::TGestionSynchronisationAdministreUtilisateur(
    TBaseXi& baseXiZK, TInvocateurEvenementNetBase* evenements)
    : FBaseXiZK(dynamic_cast<TBaseXiZK&>(baseXiZK)) {
  TypeNotifierChangementUtilisateurs::Ajouter(
      TMethode<void(TBaseXiUTI*)>(this, &TGestionSynchronisationAdministreUtilisateur::SurUtilisateurs));
  TypeNotifierChangementAffectationsUtilisateurs::Ajouter(
      TMethode<void(TBaseXiUTI*)>(this, &TGestionSynchronisationAdministreUtilisateur::SurUtilisateurs));
  TypeNotifierChangementGroupesUtilisateurs::Ajouter(
      TMethode<void(TBaseXiUTI*)>(this, &TGestionSynchronisationAdministreUtilisateur::SurGroupes));
  // What reading the tables would change in memory alone runs after the reading, as changes of the base.
  TServicesStockageZK::DeLaBase(&FBaseXiZK).SetSynchronisationsDifferees(true);
  Abonner(evenements);
}

TGestionSynchronisationAdministreUtilisateur::~TGestionSynchronisationAdministreUtilisateur() {
  TypeNotifierChangementUtilisateurs::Retirer(
      TMethode<void(TBaseXiUTI*)>(this, &TGestionSynchronisationAdministreUtilisateur::SurUtilisateurs));
  TypeNotifierChangementAffectationsUtilisateurs::Retirer(
      TMethode<void(TBaseXiUTI*)>(this, &TGestionSynchronisationAdministreUtilisateur::SurUtilisateurs));
  TypeNotifierChangementGroupesUtilisateurs::Retirer(
      TMethode<void(TBaseXiUTI*)>(this, &TGestionSynchronisationAdministreUtilisateur::SurGroupes));
}

void TGestionSynchronisationAdministreUtilisateur::SynchroniserDifferees() {
  using TGenre = TServicesStockageZK::TypeSynchronisationLecture;
  for (const auto& d : TServicesStockageZK::DeLaBase(&FBaseXiZK).PrendreSynchronisationsDifferees()) {
    switch (d.Genre) {
      case TGenre::Personnel:
        Synchroniser(FBaseXiZK, "Synchronisation du personnel",
                     [](IServiceAdministreUtilisateur& s) { s.SynchroniserPersonnel(false); });
        break;
      case TGenre::CopieGroupeUtilisateur:
        Synchroniser(FBaseXiZK, "Synchronisation des groupes d'utilisateurs",
                     [](IServiceAdministreUtilisateur& s) { s.SynchroniserCopieGroupeUtilisateur(); });
        break;
      case TGenre::CopieUtilisateur:
        Synchroniser(FBaseXiZK, "Synchronisation des copies d'utilisateurs",
                     [&](IServiceAdministreUtilisateur& s) { s.SynchroniserCopieUtilisateur(d.Version); });
        break;
    }
  }
}

void TGestionSynchronisationAdministreUtilisateur::SurUtilisateurs(TBaseXiUTI*) {
  if (!SynchronisationPermise()) return;
  SynchroniserDifferees();
  const TypeVersion version = VersionApplication();
  Synchroniser(FBaseXiZK, "Synchronisation des copies d'utilisateurs",
               [&](IServiceAdministreUtilisateur& s) { s.SynchroniserCopieUtilisateur(version); });
  Synchroniser(FBaseXiZK, "Synchronisation du personnel",
               [](IServiceAdministreUtilisateur& s) { s.SynchroniserPersonnel(true); });
}

void TGestionSynchronisationAdministreUtilisateur::SurGroupes(TBaseXiUTI*) {
  if (!SynchronisationPermise()) return;
  SynchroniserDifferees();
  Synchroniser(FBaseXiZK, "Synchronisation des groupes d'utilisateurs",
               [](IServiceAdministreUtilisateur& s) { s.SynchroniserCopieGroupeUtilisateur(); });
}

void TGestionSynchronisationAdministreUtilisateur::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement != evt_FinLectureBase) return;
  SynchroniserDifferees();
  Synchroniser(FBaseXiZK, "Synchronisation du personnel",
               [](IServiceAdministreUtilisateur& s) { s.SynchroniserPersonnel(true); });
}

// ---- Recently opened bases ----

TNotifiantNetBasePourGestionDernieresBasesOuvertes::TNotifiantNetBasePourGestionDernieresBasesOuvertes(
    TBaseXi&, TNetBase* netBase, TRef<IGestionDernieresBasesOuvertes> dernieresBases)
    : FNetBase(netBase), FGestionDernieresBasesOuvertes(std::move(dernieresBases)) {
  Abonner(netBase ? netBase->InvocateurEvenementNetBase() : nullptr);
}

void TNotifiantNetBasePourGestionDernieresBasesOuvertes::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_DestructionBase) {
    FNetBase = nullptr;
    return;
  }
  if (evenement != evt_FinLectureBase && evenement != evt_FinEnregistrerSous) return;
  if (!FNetBase || !FGestionDernieresBasesOuvertes) return;
  const std::string nom = FNetBase->GetChemin();
  if (!nom.empty()) FGestionDernieresBasesOuvertes->MemoriserBase(nom, true);
}

}  // namespace korvo
