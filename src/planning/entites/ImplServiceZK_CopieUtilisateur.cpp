#include "planning/entites/ImplServiceZK_CopieUtilisateur.h"

#include <exception>
#include <string>
#include <tuple>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_Calendrier.h"
#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServiceZK_ModeleCours.h"
#include "planning/entites/ServiceZK_Module.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

namespace {

// The articles whose owner, the first field AIndex sorts on, is AProprietaire; in index order.
template <class T, class Champ>
std::vector<uint32_t> ArticlesDe(TIndexComparaison_<T>* AIndex, Champ T::*AChamp, uint32_t AProprietaire) {
  T cle{};
  cle.*AChamp = AProprietaire;
  return AIndex->ChercherNumeros(cle, 1).Items();
}

}  // namespace

void TServiceCopieUtilisateur::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCopieUtilisateur>();
  TXiCopieUtilisateur* xi = BaseZK()->XiCopieUtilisateur;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierIdentite", "Supprimer", "TransfererLesDonneesProprietairesA"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCopieUtilisateur", xi);
  DeclarerParametreNumeroArticle(info.get(), "TransfererLesDonneesProprietairesA", "ANumeroRemplacant", xi);
  RecenserProxyEntite<IServiceCopieUtilisateur>(this);
}

void TServiceCopieUtilisateur::Creer(uint32_t AOriginal, const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiCopieUtilisateur& copies = *BaseZK()->XiCopieUtilisateur;
  EnTransaction([&] {
    TypeCopieUtilisateur copie;
    copies.InitialiserArticle(copie);
    copie.NoOriginal = AOriginal;
    copie.Nom = ANom;
    ANumeroCree = copies.CreerArticle(copie);
  });
}

void TServiceCopieUtilisateur::ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const std::string& ANom,
                                                const std::string& APrenom) {
  VerifierAppelant();
  TXiCopieUtilisateur& copies = *BaseZK()->XiCopieUtilisateur;
  EnTransaction([&] {
    TypeCopieUtilisateur copie;
    copies.LireArticleExistant(ANumeroCopieUtilisateur, copie);
    copie.Nom = ANom;
    copie.Prenom = APrenom;
    copies.ModifierArticle(ANumeroCopieUtilisateur, copie);
  });
}

void TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiCopieUtilisateur& copies = *b.XiCopieUtilisateur;
  EnTransaction([&] {
    VerifierExistence(&copies, ANumeroCopieUtilisateur);
    if (!RequetesZK(b)->Administre->UtilisateurSupprimable(ANumeroCopieUtilisateur))
      DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
    const TypeAdministre copie{User, ANumeroCopieUtilisateur};
    for (uint32_t n : b.XiProtectionCours->ChercherParAdministre(copie)) ServiceCours(b)->SupprimerProtection(n);
    for (uint32_t n : b.XiProtectionRessource->ListeDeAdministre(copie)) ServiceRessource(b)->SupprimerProtection(n);
    for (uint32_t n : b.XiRelationDemandeReservationDestinataire->ChercherParAdministre(copie))
      ServiceDemandeReservation(b)->SupprimerDemandeReservationDestinataire(n);
    TypePersonnel personnel;
    personnel.Genre = GP_CopieUtilisateur;
    personnel.NoTableExterne = ANumeroCopieUtilisateur;
    for (uint32_t n : b.XiPersonnel->IndexGenreNoTableExterne->ChercherNumeros(personnel, 2).Items())
      ServicePersonnel(b)->Supprimer(n);
    copies.Supprimer(ANumeroCopieUtilisateur);
  });
}

void TServiceCopieUtilisateur::TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur,
                                                                  uint32_t ANumeroRemplacant) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  const uint32_t a = ANumeroCopieUtilisateur, r = ANumeroRemplacant;
  constexpr TypeOptionOperationTableau option = OOT_ContinuerSiErreur;
  // A step that raises is undone alone and passed over; an element a batch reports failed counts as refused, even
  // when the batch left its write behind.
  bool refus = false;
  const auto compter = [&](const TRef<IResultat>& AResultat) {
    if (AResultat && AResultat->EstErreur()) refus = true;
  };
  auto etape = [&](const char* ATable, auto&& ATravail) {
    try {
      EnTransaction(ATravail);
    } catch (const std::exception&) {
      refus = true;
      JournaliserExceptionCourante(
          "Base", std::string("Transfert des ") + ATable + " de l'utilisateur " + std::to_string(a) + " interrompu");
    }
  };
  // Nested, so that an in-process caller that goes on after the refusal keeps none of the hand-over either.
  EnTransaction([&] {
    etape("matières", [&] {
      compter(ServiceMatiere(b)->ModifierProprioTableau(
          ArticlesDe(b.XiMatiere->IndexProprietaire, &TypeMatiere::Proprietaire, a), r, option));
    });
    etape("ressources", [&] {
      compter(ServiceRessource(b)->ModifierProprioTableau(
          ArticlesDe(b.XiRessource->IndexProprietaire, &TypeRessource::Proprietaire, a), r, option));
    });
    etape("cours", [&] {
      TRef<IServiceCours> cours = ServiceCours(b);
      for (uint32_t n : ArticlesDe(b.XiCours->IndexProprietaireProtection, &TypeCours::Proprietaire, a)) {
        TypeCours c;
        b.XiCours->LireArticleExistant(n, c);
        cours->ModifierProtection(n, c.Protection, r);
      }
    });
    etape("élèves", [&] {
      compter(ServiceEleve(b)->ModifierProprioTableau(
          ArticlesDe(b.XiEleve->IndexProprietaire, &TypeEleve::Proprietaire, a), r, option));
    });
    etape("calendriers", [&] {
      compter(ServiceCalendrier(b)->ModifierProprietaireTableau(
          ArticlesDe(b.XiCalendrier->IndexProprietaire, &TypeCalendrier::Proprietaire, a), r, option));
    });
    etape("cursus", [&] {
      compter(ServiceCursus(b)->ModifierProprioTableau(
          ArticlesDe(b.XiCursus->IndexProprietaire, &TypeCursus::Proprietaire, a), r, option));
    });
    etape("familles", [&] {
      compter(ServiceFamille(b)->ModifierProprietaireTableau(
          ArticlesDe(b.XiFamille->IndexProprietaire, &TypeFamille::Proprietaire, a), r, option));
    });
    etape("modèles de cours", [&] {
      compter(ServiceModeleCours(b)->ModifierProprietaireTableau(
          ArticlesDe(b.XiModeleCours->IndexProprietaireModele, &TypeModeleCours::ProprietaireModele, a), r, option));
    });
    etape("modules", [&] {
      compter(ServiceModule(b)->ModifierProprioTableau(
          ArticlesDe(b.XiModule->IndexProprietaire, &TypeModule::Proprietaire, a), r, option));
    });
    if (refus || RequetesZK(b)->Administre->EstProprietaire(a))
      DeclencherResultat<TResultatBaseModificationImpossible>();
  });
}

}  // namespace korvo
