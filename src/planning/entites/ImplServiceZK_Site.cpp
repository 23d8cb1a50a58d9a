#include "planning/entites/ImplServiceZK_Site.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ServiceZK_Salle.h"

namespace korvo {

void TServiceSite::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSite>();
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiSite);
  for (const char* m : {"ModifierNom", "ModifierParDefaut", "ModifierCouleur", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroSite", b.XiSite);
  DeclarerParametreNumeroArticle(info.get(), "ModifierDureeTrajet", "ANumeroTrajetSite", b.XiTrajetSite);
  RecenserProxyEntite<IServiceSite>(this);
}

void TServiceSite::Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    TypeSite site;
    b.XiSite->InitialiserArticle(site);
    site.Nom = ANom;
    site.Couleur = ACouleur;
    const uint32_t cree = b.XiSite->CreerArticle(site);
    const auto trajet = [&](uint32_t ASiteA, uint32_t ASiteB) {
      VerifierExistence(b.XiSite, ASiteA);
      VerifierExistence(b.XiSite, ASiteB);
      TypeTrajetSite t;
      b.XiTrajetSite->InitialiserArticle(t);
      t.NumeroSiteA = ASiteA;
      t.NumeroSiteB = ASiteB;
      t.DureeTrajet = 0;
      b.XiTrajetSite->CreerArticle(t);
    };
    for (uint32_t autre : b.XiSite->Numeros().Items()) {
      if (autre == cree) continue;
      trajet(autre, cree);
      trajet(cree, autre);
    }
    ANumeroCree = cree;
  });
}

void TServiceSite::ModifierNom(uint32_t ANumeroSite, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiSite, ANumeroSite, &TypeSite::Nom, ANom);
}

void TServiceSite::ModifierParDefaut(uint32_t ANumeroSite) {
  // The data server lets every user it serves act on itself: the caller is held to the remote guard only.
  VerifierAppelant();
  TXiSite& sites = *BaseZK()->XiSite;
  const uint32_t ancien = sites.NumeroParDefaut(false);
  if (ANumeroSite == ancien) DeclencherResultat<TResultatBaseAffectationSiteParDefaut>();
  EnTransaction([&] {
    TypeSite site;
    sites.LireArticleExistant(ancien, site);
    site.EstParDefaut = false;
    sites.ModifierArticle(ancien, site);
    sites.LireArticleExistant(ANumeroSite, site);
    site.EstParDefaut = true;
    sites.ModifierArticle(ANumeroSite, site);
  });
}

void TServiceSite::ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) {
  VerifierAppelant();
  TXiSite& sites = *BaseZK()->XiSite;
  TypeSite site;
  sites.LireArticleExistant(ANumeroSite, site);
  site.Couleur = ACouleur;
  sites.ModifierArticle(ANumeroSite, site);
}

void TServiceSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) {
  VerifierAppelant();
  TXiTrajetSite& trajets = *BaseZK()->XiTrajetSite;
  TypeTrajetSite trajet;
  trajets.LireArticleExistant(ANumeroTrajetSite, trajet);
  trajet.DureeTrajet = ADureeTrajet;
  trajets.ModifierArticle(ANumeroTrajetSite, trajet);
}

void TServiceSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation) {
  VerifierAppelant();
  BaseZK()->ParametresSite->SetGenreActivation(AGenreActivation);
}

void TServiceSite::ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) {
  VerifierAppelant();
  BaseZK()->ParametresSite->SetActivationPause(AGenre, AActivation);
}

void TServiceSite::ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) {
  VerifierAppelant();
  BaseZK()->ParametresSite->SetPositionPause(AGenre, APosition);
}

void TServiceSite::ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) {
  VerifierAppelant();
  BaseZK()->ParametresSite->SetMaxChangements(AGenre, AMaxChangement);
}

void TServiceSite::Supprimer(uint32_t ANumeroSite) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  // A batch run under OOT_AnnulerSiErreur hands back its failure: raised, so that the whole deletion is undone.
  const auto Exiger = [](const TRef<IResultat>& AResultat) {
    if (AResultat && AResultat->EstErreur()) AResultat->Declencher();
  };
  EnTransaction([&] {
    // The table keeps its default site.
    VerifierSuppressionAutorisee(b.XiSite, ANumeroSite);
    if (std::vector<uint32_t> cours = b.XiCours->ChercherParNumeroSite(ANumeroSite); !cours.empty()) {
      TypeTableauCours dest;
      Exiger(ServiceCours(b)->ModifierSiteTableau(cours, 0, DomaineAnneeComplete, dest, OOT_AnnulerSiErreur));
    }
    if (std::vector<uint32_t> salles = b.XiRessource->ListeSallesDeSite(ANumeroSite); !salles.empty())
      Exiger(ServiceSalle(b)->ModifierSiteDuTableau(salles, b.XiSite->NumeroParDefaut(false), OOT_AnnulerSiErreur));
    Exiger(SupprimerTableauDe(b.XiTrajetSite, b.XiTrajetSite->ListeTrajetsDeSite(ANumeroSite), OOT_AnnulerSiErreur,
                              [&](uint32_t n) {
                                VerifierExistence(b.XiTrajetSite, n);
                                b.XiTrajetSite->Supprimer(n);
                              }));
    b.XiSite->Supprimer(ANumeroSite);
  });
}

}  // namespace korvo
