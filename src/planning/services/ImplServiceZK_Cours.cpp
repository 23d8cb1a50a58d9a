#include "planning/services/ImplServiceZK_Cours.h"

#include <algorithm>
#include <utility>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetBase.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ProxyAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

bool EstSalleMultiple(const TypeRessource& ARessource) {
  return ARessource.Genre == Salle && ARessource.NombreSalles > 1;
}

}  // namespace

// ---- The per-course check of the base verification ----

void DefinirVerificationCours(TBaseXi& ABase, std::unique_ptr<TVerificationCours> AVerification) {
  std::unique_ptr<TObjet> ancienne = ABase.RetirerObjet(TVerificationCours::ClasseStatique());
  if (AVerification) ABase.AjouterObjet(AVerification.release(), TVerificationCours::ClasseStatique());
}

TVerificationCours* VerificationCours(const TBaseXi& ABase) {
  return static_cast<TVerificationCours*>(ABase.GetObjet(TVerificationCours::ClasseStatique()));
}

// ---- Subject routines ----

std::string NomMatiereReservationSalles() {
  std::string nom = LireChaine(SupMatiere_RS_ReservationSalles);
  return nom.empty() ? "Réservation de salles" : nom;
}

bool ChercherMatiereParCodeEtLibelle(TBaseXiZK& ABase, const std::string& ACode, const std::string& ALibelle) {
  TypeMatiere cle;
  cle.Libelle = ALibelle;
  cle.CodeMatiere = ACode;
  const uint32_t n = ABase.XiMatiere->IndexLibelleCode->ChercherPremier(cle, 2);
  const TypeMatiere* m = n ? ABase.XiMatiere->Contenu(n) : nullptr;
  if (!m || m->Libelle != ALibelle || m->CodeMatiere != ACode) return false;
  return ABase.XiMatiere->Curseur()->Acceder(n);
}

uint32_t TrouverOuCreerMatiere(TBaseXiZK& ABase, const std::string& ALibelle, TColor ACouleur) {
  if (ALibelle.empty()) return 0;
  if (ChercherMatiereParCodeEtLibelle(ABase, {}, ALibelle)) return ABase.XiMatiere->Curseur()->NumeroCourant();
  try {
    uint32_t numero = 0;
    ServiceMatiere(ABase)->Creer({}, ALibelle, ACouleur, numero);
    return numero;
  } catch (const std::exception&) {
    return 0;
  }
}

bool MatiereEstUtilisee(TBaseXiZK& ABase, uint32_t AMatiere) {
  if (AMatiere == 0 || !ABase.XiMatiere->ArticleExiste(AMatiere) || !ABase.XiMatiere->EstSupprimable(AMatiere))
    return true;
  if (!ABase.XiCours->ChercherParNumeroMatiere(AMatiere).empty()) return true;
  TXiDemandeReservationHistoriqueCours& historiques = *ABase.XiDemandeReservationHistoriqueCours;
  for (uint32_t n : historiques.Numeros())
    if (const auto* h = historiques.Contenu(n); h && h->NumeroMatiere == AMatiere) return true;
  return false;
}

// ---- The service and its proxy ----

TServiceCours::TServiceCours(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK)
    : TServiceDonnee(AListeProxies, ANetBase, ABaseZK) {}

void TServiceCours::DeclarerSerialisateursParametres() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCours>();
  const auto declarer = [&](std::string_view AMethode, std::string_view AParametre, TXiClientServeur_* ATable) {
    DeclarerParametreNumeroArticle(info.get(), AMethode, AParametre, ATable);
  };
  // Every method's parameter of that name (an array's elements).
  const auto partout = [&](std::string_view AParametre, TXiClientServeur_* ATable) {
    DeclarerParametresNumeroArticleParNom(info.get(), {AParametre}, ATable);
  };
  // Courses.
  for (const char* m : {"AffecterCursus",
                        "AppliquerModeleCours",
                        "ModifierCursus",
                        "CreerProtection",
                        "SupprimerLesProtections",
                        "ModifierProtection",
                        "MAJRelationsCoursPourPere",
                        "ModifierPlace",
                        "ModifierPlaceReservation",
                        "RemplacerRessourcesEtModifierPlace",
                        "AjouterRessource",
                        "SoustraireRessource",
                        "AjouterUneDisponibilite",
                        "EnleverUneDisponibilite",
                        "SupprimerDisponibilitesDuGenre",
                        "Supprimer",
                        "MettreAJourCompactabilite",
                        "Fractionner",
                        "AjouterGroupeDeSalles",
                        "CreerRelationCours",
                        "SupprimerRelationCoursPourRessource",
                        "ModifierAppelOblig",
                        "Permuter",
                        "NommerRegroupement",
                        "CreerAPartirAnnulationSeanceRattrapage",
                        "CreerAPartirAnnulationRetablirSeance"})
    declarer(m, "ANumeroCours", b.XiCours);
  partout("ATableauCours", b.XiCours);
  partout("ATableauCoursDest", b.XiCours);
  declarer("DupliquerTableau", "ATableauCoursDupliques.Elements", b.XiCours);
  declarer("RemplacerRessourcesPourTableau", "ATableauCoursSource.Elements", b.XiCours);
  for (const char* m : {"Creer", "CreerPourReservationSalle", "RegrouperCoursSimpleDansCoursPere"})
    declarer(m, "ANumeroCree", b.XiCours);
  declarer("RegrouperSimpleOuFilsDansPere", "ANumeroPere", b.XiCours);
  for (const char* m : {"ModifierPlace", "ModifierPlaceReservation"}) {
    declarer(m, "ANumeroCoursDest", b.XiCours);
    declarer(m, "ANumeroCoursHorsPlacement", b.XiCours);
  }
  declarer("RemplacerRessourcesEtModifierPlace", "ANumeroCoursDest", b.XiCours);
  declarer("Fractionner", "ANumeroCoursDansFraction", b.XiCours);
  declarer("Fractionner", "ANumeroCoursHorsFraction", b.XiCours);
  for (const char* p : {"ANumeroCours2", "ANumeroCoursPermuter1", "ANumeroCoursPermuter2"})
    declarer("Permuter", p, b.XiCours);
  // Resources.
  declarer("Creer", "AListeRessource.Elements", b.XiRessource);
  declarer("CreerPourReservationSalle", "AListeRessource.Elements", b.XiRessource);
  declarer("RemplacerRessourcesPourTableau", "ANumeroAncienneRessource", b.XiRessource);
  declarer("RemplacerRessourcesPourTableau", "ATableauNouvellesRessources.Elements", b.XiRessource);
  declarer("RemplacerRessourcesEtModifierPlace", "ANumeroAncienneRessource", b.XiRessource);
  declarer("RemplacerRessourcesEtModifierPlace", "ANumeroNouvellesRessources", b.XiRessource);
  for (const char* m : {"AjouterRessource", "SoustraireRessource", "ModifierDomaineRessourceTableau",
                        "CreerRelationCours", "SupprimerRelationCoursPourRessource"})
    declarer(m, "ANumeroRessource", b.XiRessource);
  declarer("AjouterGroupeDeSalles", "ANumeroGroupeDeSalles", b.XiRessource);
  declarer("NommerRegroupement", "ANumeroGroupe", b.XiRessource);
  // Subjects, relations, cancellations, curricula and the one-table parameters.
  for (const char* m : {"Creer", "CreerPourReservationSalle", "ModifierMatiereTableauPere", "ModifierMatiereTableau"})
    declarer(m, "ANumeroMatiere", b.XiMatiere);
  declarer("CreerRelationCours", "ANumeroCree", b.XiRelationCours);
  declarer("ModifierRelationCours", "ANumeroRelationCours", b.XiRelationCours);
  declarer("SupprimerRelationCours", "ANumeroRelationCours", b.XiRelationCours);
  for (const char* m : {"CreerAPartirAnnulationSeanceRattrapage", "CreerAPartirAnnulationRetablirSeance"})
    declarer(m, "ANumeroAnnulationCours", b.XiAnnulationCours);
  for (const char* m : {"DepositionnerTableau", "SupprimerTableau", "ModifierDomainesTableau"})
    declarer(m, "ANumeroMotifAnnulation", b.XiMotifAnnulation);
  declarer("AffecterCursus", "ANumeroCursus", b.XiCursus);
  declarer("AffecterCursus", "ANumeroModule", b.XiModule);
  for (const char* m : {"ModifierCursus", "ModifierCursusTableau"}) {
    declarer(m, "ATableauCursusAjoutes.Elements", b.XiCursus);
    declarer(m, "ATableauCursusEnleves.Elements", b.XiCursus);
    declarer(m, "AModulesAjoutes.Elements", b.XiModule);
    declarer(m, "AModulesEnleves.Elements", b.XiModule);
  }
  declarer("AppliquerModeleCours", "ANumeroModeleCours", b.XiModeleCours);
  declarer("ModifierPonderationTableau", "ANumeroPonderation", b.XiPonderation);
  declarer("ModifierPonderationT2Tableau", "ANumeroPonderation", b.XiPonderation);
  declarer("ModifierTypologieTableau", "ANumeroTypologie", b.XiTypologieCours);
  declarer("ModifierSiteTableau", "ANumeroSite", b.XiSite);
  declarer("SupprimerProtection", "ANumeroProtectionCours", b.XiProtectionCours);
  declarer("ModifierProtection", "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  declarer("ModifierRegroupementTableau", "ANumeroRegroupementCours", b.XiRegroupementCours);
  declarer("CreerPourReservationSalle", "ATableauDemandeCrees.Elements", b.XiDemandeReservation);
  // Number and genre, through the base's association of genre values to tables.
  DeclarerParametreNumeroEtGenreArticle(info.get(), "CreerPourReservationSalle", "ANumeroDemandeur",
                                        b.AssocParGenre().Tables(InfoType<TypeDemandeurDemandeReservation>()),
                                        "AGenreDemandeur");
  DeclarerParametreNumeroEtGenreArticle(info.get(), "CreerProtection", "ANumeroAdministre",
                                        b.AssocParGenre().Tables(InfoType<TypeGenreAdministre>()), "AGenreAdministre");
}

void TServiceCours::DefinirProxies() {
  DeclarerSerialisateursParametres();
  AjouterProxy(korvo::Creer<TProxyAppelsDistants<IServiceCours>>(this, FAppelsDistants).release());
}

// ---- Shared steps ----

TRef<INotifieurDebutFinOperationCours> TServiceCours::Operation(TypeOperationUtilisateur AOperation) {
  TBaseXiZK& b = *BaseZK();
  return TOperationUtilisateur::SetOperation(AOperation, b, dmUtilisateur,
                                             NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur));
}

void TServiceCours::VerifierAppelDistant(uint32_t ACours) {
  if (!Distant()) return;
  if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  if (CoursEstProtege(ACours)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

TypeCours TServiceCours::LireCours(uint32_t ACours) {
  TypeCours c;
  BaseZK()->XiCours->LireArticleExistant(ACours, c);
  return c;
}

void TServiceCours::EcrireCours(uint32_t ACours, const TypeCours& ACoursModifie) {
  BaseZK()->XiCours->ModifierArticle(ACours, ACoursModifie);
}

void TServiceCours::VerifierDuree(int32_t ADuree) {
  if (ADuree < 1 || ADuree > BaseZK()->ParametresTemps->GetPlacesParJour()) DeclencherContexteIncorrect();
}

void TServiceCours::JournaliserOperationCours(TypeOperationUtilisateur AOperation, uint32_t ACours) {
  ::korvo::JournaliserOperationCours(*BaseZK(), AOperation, kJournalArticleCours, ACours);
}

TypeDomaine TServiceCours::SemainesPourRelation(uint32_t ACours, const TypeCours& ALeCours) {
  if (!ALeCours.CoursMobile) return ALeCours.DomaineCours;
  if (ALeCours.ParenteCours == CoursFils)
    if (const TypeCours* pere = BaseZK()->XiCours->Contenu(BaseZK()->XiRelationParenteCours->GetCoursPere(ACours)))
      return pere->DomainePotentiel;
  return ALeCours.DomainePotentiel;
}

TypeDomaine TServiceCours::SemainesRessourceDansCours(uint32_t ARessource, uint32_t ACours) {
  TBaseXiZK& b = *BaseZK();
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ARessource, r);
  if (EstSalleMultiple(r)) return {};
  const TypeCours c = LireCours(ACours);
  return DomaineRessourcesDansCours({ARessource}, ACours, false, false, true, !c.CoursMobile);
}

// ---- Shared routines ----

uint32_t TServiceCours::CreerCoursInterne(uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
                                          const TDomaineDynArray& AListeDomaine, bool AEstVariable,
                                          const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel,
                                          int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable) {
  TBaseXiZK& b = *BaseZK();
  uint32_t cree = 0;
  EnTransaction([&] {
    if (!b.XiMatiere->ArticleExiste(ANumeroMatiere)) throw EExceptionArticleInexistant(b.XiMatiere, ANumeroMatiere);
    TypeCours c;
    c.ParenteCours = CoursSimple;
    c.Etat = APoser;
    c.Place = c.AnciennePlace = b.ParametresTemps->GetPlacesParSemaine();
    c.NumeroPonderation = c.NumeroPonderationT2 = b.XiPonderation->NumeroPonderationParDefaut;
    c.NumeroTypologie = b.XiTypologieCours->NumeroTypologieParDefaut;
    c.Protection = AccesLibre;
    c.Proprietaire = NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur);
    c.NumeroSite = b.XiSite->NumeroParDefaut(true);
    c.Persistance = epBase;
    c.NumeroCoursCopie = 0;
    if (const TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(b)) {
      c.GenreCreateur = gestion->GenreModifiant();
      c.Createur = gestion->NumeroModifiant();
    }
    c.DomaineCours = ADomaineCours;
    c.DomainePotentiel = ADomainePotentiel;
    c.CoursMobile = AEstMobile;
    c.Fractionnement = !AEstVariable ? NonFractionnable : AEstCumulable ? Superposable : SansSuperposition;
    c.Duree = ADuree;
    c.NombreSemaines = ANombreSemaine;
    c.NumeroMatiere = ANumeroMatiere;
    cree = b.XiCours->CreerArticle(c);
    for (size_t i = 0; i < AListeRessource.size(); ++i) {
      TypeRessource r;
      b.XiRessource->LireArticleExistant(AListeRessource[i], r);
      if (EstSalleMultiple(r)) {
        AjouterGroupeDeSalles(cree, AListeRessource[i], AListeDomaine[i]);
      } else {
        uint32_t relation = 0;
        CreerRelationCours(cree, AListeRessource[i], AListeDomaine[i], true, relation);
      }
    }
    if (TVerificationCours* verification = VerificationCours(b); verification && verification->CausesCours(cree) != 0)
      DeclencherContexteIncorrect();
  });
  return cree;
}

uint32_t TServiceCours::CreerRelationParente(uint32_t APere, uint32_t AFils) {
  TBaseXiZK& b = *BaseZK();
  for (uint32_t n : {APere, AFils})
    if (!b.XiCours->ArticleExiste(n)) throw EExceptionArticleInexistant(b.XiCours, n);
  TypeRelationParenteCours r;
  r.NumeroCoursPere = APere;
  r.NumeroCoursFils = AFils;
  return b.XiRelationParenteCours->CreerArticle(r);
}

void TServiceCours::CopierRelationsCours(uint32_t ASource, uint32_t ACible, bool ATesterProtection,
                                         const TypeDomaine& ADomaine) {
  TXiRelationCours& relations = *BaseZK()->XiRelationCours;
  for (uint32_t n : relations.ChercherParNumeroCours(ACible)) SupprimerRelationCours(n, true);
  for (uint32_t n : relations.ChercherParNumeroCours(ASource)) {
    const TypeRelationCours r = *relations.Contenu(n);
    if (ATesterProtection && RessourceEstProtegee(r.NumeroRessource)) continue;
    const TypeDomaine semaines = r.DomaineRelation * ADomaine;
    if (semaines.EstVide()) continue;
    uint32_t cree = 0;
    ServiceCours(*BaseZK())->CreerRelationCours(ACible, r.NumeroRessource, semaines, ATesterProtection, cree);
  }
}

void TServiceCours::CopierProtectionsCours(uint32_t ASource, uint32_t ACible) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours source = LireCours(ASource), cible = LireCours(ACible);
  const auto proteger = [&](TypeGenreAdministre AGenre, uint32_t ANumero) {
    try {
      CreerProtection(ACible, AGenre, ANumero);
    } catch (const std::exception& e) {
      IgnorerException(e, "protection copiée : une création refusée n'empêche pas les autres");
    }
  };
  for (uint32_t n : b.XiProtectionCours->ChercherParNumeroCours(ASource)) {
    const TypeAdministre a = b.XiProtectionCours->Contenu(n)->Administre;
    if (a.Genre == Grp || a.NumeroAdministre != cible.Proprietaire) proteger(a.Genre, a.NumeroAdministre);
  }
  if (source.Protection == AccesProtege) proteger(User, cible.Proprietaire);
}

void TServiceCours::CreerMemoCours(uint32_t ACours, const std::string& ATexte) {
  if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TBaseXiZK& b = *BaseZK();
  TypeCours c = LireCours(ACours);
  if (c.NumeroMemo != 0) DeclencherContexteIncorrect();
  TypeMemoCours memo;
  memo.Texte = ATexte;
  c.NumeroMemo = b.XiMemoCours->CreerArticle(memo);
  EcrireCours(ACours, c);
}

void TServiceCours::ModifierMemoCours(uint32_t ACours, const std::string& ATexte) {
  if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TBaseXiZK& b = *BaseZK();
  const TypeCours c = LireCours(ACours);
  TypeMemoCours memo;
  b.XiMemoCours->LireArticleExistant(c.NumeroMemo, memo);
  memo.Texte = ATexte;
  b.XiMemoCours->ModifierArticle(c.NumeroMemo, memo);
}

void TServiceCours::SupprimerMemoCours(uint32_t ACours) {
  if (!DroitSupprimerCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TypeCours c = LireCours(ACours);
  const uint32_t memo = std::exchange(c.NumeroMemo, 0);
  EcrireCours(ACours, c);
  try {
    BaseZK()->XiMemoCours->Supprimer(memo);
  } catch (const std::exception& e) {
    IgnorerException(e, "mémo du cours non supprimé : il ne gêne aucun cours");
  }
}

void TServiceCours::AffecterMemoCours(uint32_t ACours, const std::string& ATexte) {
  const TypeCours c = LireCours(ACours);
  if (c.NumeroMemo != 0) {
    if (ATexte.empty())
      SupprimerMemoCours(ACours);
    else
      ModifierMemoCours(ACours, ATexte);
  } else if (!ATexte.empty()) {
    CreerMemoCours(ACours, ATexte);
  }
}

uint32_t TServiceCours::CreerAnnulationCours(uint32_t ACours, const TypeDomaine& W, uint32_t AMotif) {
  TBaseXiZK& b = *BaseZK();
  uint32_t annulation = 0;
  EnTransaction([&] {
    if (!DroitModifierCours() && !DroitCreerCours() && !DroitSupprimerCours())
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    if (!b.XiMotifAnnulation->ArticleExiste(AMotif)) throw EExceptionArticleInexistant(b.XiMotifAnnulation, AMotif);
    const TypeCours c = LireCours(ACours);
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.Place = c.Place;
    a.Duree = c.Duree;
    a.NumeroMatiere = c.NumeroMatiere;
    a.NumeroTypologie = c.NumeroTypologie;
    a.NumeroSite = c.NumeroSite;
    a.NumeroPonderation = c.NumeroPonderation;
    a.NumeroPonderationT2 = c.NumeroPonderationT2;
    a.DomaineAnnulation = W * c.DomaineCours;
    a.DateAnnulation = Maintenant();
    a.NumeroMotifAnnulation = AMotif;
    a.GenreModifiant = dmUtilisateur;
    a.Modifiant = NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur);
    annulation = b.XiAnnulationCours->CreerArticle(a);
    for (uint32_t n : b.XiRelationCours->ChercherParNumeroCours(ACours)) {
      const TypeRelationCours& r = *b.XiRelationCours->Contenu(n);
      const TypeDomaine semaines = a.DomaineAnnulation * r.DomaineRelation;
      if (semaines.EstVide()) continue;
      TypeRelationAnnulationCoursRessource ra;
      ra.NumeroAnnulationCours = annulation;
      ra.NumeroRessource = r.NumeroRessource;
      ra.DomaineRelation = semaines;
      b.XiRelationAnnulationCoursRessource->CreerArticle(ra);
    }
  });
  return annulation;
}

void TServiceCours::MAJRelationPerePourRessource(uint32_t APere, uint32_t ARessource) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationCours& relations = *b.XiRelationCours;
  const std::vector<uint32_t> fils = b.XiRelationParenteCours->ListeCoursFils(APere);
  // The parent's relations as they stand before the rebuild, rank by rank.
  const std::vector<uint32_t> duPere = relations.ChercherParNumeroRessourceEtNumeroCours(ARessource, APere);
  for (size_t k = 0;; ++k) {
    TypeDomaine semaines;
    for (uint32_t f : fils) {
      const std::vector<uint32_t> rangs = relations.ChercherParNumeroRessourceEtNumeroCours(ARessource, f);
      if (k < rangs.size()) semaines = semaines + relations.Contenu(rangs[k])->DomaineRelation;
    }
    if (k < duPere.size()) {
      ModifierRelationCours(duPere[k], semaines);
    } else if (semaines.EstVide()) {
      break;
    } else {
      uint32_t cree = 0;
      CreerRelationCours(APere, ARessource, semaines, true, cree);
    }
  }
}

void TServiceCours::MettreAJourCompactabiliteCours(uint32_t ACours) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours c = LireCours(ACours);
  if (c.ParenteCours == CoursSimple) return;
  const uint32_t pere = c.ParenteCours == CoursPere ? ACours : b.XiRelationParenteCours->GetCoursPere(ACours);
  std::vector<uint32_t> fils = b.XiRelationParenteCours->ListeCoursFils(pere);
  std::sort(fils.begin(), fils.end());
  constexpr TypeEnsembleCompactabilite kTout = (1u << NonCompactable) | (1u << NonEvaluable);
  TypeEnsembleCompactabilite d = 0;
  for (size_t i = 0; i + 1 < fils.size(); ++i)
    for (size_t j = i + 1; j < fils.size() && d != kTout; ++j) d |= ComparerCours(fils[i], fils[j], 0x66FF);
  for (uint32_t n : fils) {
    TypeCours f = LireCours(n);
    f.Compactabilite = d;
    EcrireCours(n, f);
  }
  if (b.XiCours->ArticleExiste(pere)) {
    TypeCours p = LireCours(pere);
    p.Compactabilite = d;
    EcrireCours(pere, p);
  }
}

// ---- Creation ----

void TServiceCours::Creer(uint32_t ANumeroMatiere, int32_t ADuree, const TTableau& AListeRessource,
                          const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
                          const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                          bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursCreation);
  ANumeroCree = 0;
  if (AListeRessource.empty() && (AOptionOrdre & OptionOrdreCours(OOC_AutoriserCoursSansRessource)) == 0)
    DeclencherContexteIncorrect();
  if (AListeDomaine.size() != AListeRessource.size()) DeclencherContexteIncorrect();
  VerifierDuree(ADuree);
  if (!DroitCreerCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  ANumeroCree = CreerCoursInterne(ANumeroMatiere, ADuree, AListeRessource, AListeDomaine, AEstVariable, ADomaineCours,
                                  ADomainePotentiel, ANombreSemaine, AEstMobile, AEstCumulable);
  JournaliserOperationCours(TO_CoursCreation, ANumeroCree);
}

void TServiceCours::CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur,
                                              uint32_t ANumeroDemandeur, uint32_t ANumeroMatiere, int32_t ADuree,
                                              const TTableau& AListeRessource, const TDomaineDynArray& AListeDomaine,
                                              const TypeDomaine& ADomaineCours, TTableau& ATableauDemandeCrees,
                                              uint32_t& ANumeroCree) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ATableauDemandeCrees.clear();
  ANumeroCree = 0;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursCreationPourReservation);
  if (AListeRessource.empty() || AListeDomaine.size() != AListeRessource.size()) DeclencherContexteIncorrect();
  VerifierDuree(ADuree);
  for (uint32_t n : AListeRessource)
    if (const TypeRessource* r = b.XiRessource->Contenu(n); r && r->Genre != Salle) DeclencherContexteIncorrect();
  if (!DroitReservationDeSalles()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  if (b.XiMatiere->GetLibelle(ANumeroMatiere) != NomMatiereReservationSalles()) DeclencherContexteIncorrect();
  TTableau libres, protegees;
  TDomaineDynArray semainesLibres, semainesProtegees;
  for (size_t i = 0; i < AListeRessource.size(); ++i) {
    const bool protegee = RessourceEstProtegee(AListeRessource[i]);
    (protegee ? protegees : libres).push_back(AListeRessource[i]);
    (protegee ? semainesProtegees : semainesLibres).push_back(AListeDomaine[i]);
  }
  ANumeroCree = CreerCoursInterne(ANumeroMatiere, ADuree, libres, semainesLibres, false, ADomaineCours, ADomaineCours,
                                  ADomaineCours.NombreSemaines(), false, false);
  if (!protegees.empty())
    ServiceDeBase<IServiceDemandeReservation>(b)->CreerAvecCoursExistant(
        AGenreDemandeur, ANumeroDemandeur, ANumeroCree, 0, 0, 0, eld_Libre, protegees, semainesProtegees, {}, {},
        ATableauDemandeCrees);
  JournaliserOperationCours(TO_CoursCreationPourReservation, ANumeroCree);
}

// ---- Relations ----

void TServiceCours::CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                       bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ANumeroCree = 0;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriode);
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    if (ATesterSiRessourceProtegee && RessourceEstProtegee(ANumeroRessource))
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeCours c = LireCours(ANumeroCours);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(ANumeroRessource, r);
    if (!EstSalleMultiple(r)) {
      if (!b.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ANumeroRessource, ANumeroCours).empty())
        DeclencherContexteIncorrect();
      if (c.ParenteCours != CoursPere &&
          !(ADomaine * SemainesRessourceDansCours(ANumeroRessource, ANumeroCours)).EstVide())
        DeclencherResultat<TResultatBaseModificationElementImpossible>();
    }
    TypeRelationCours relation;
    b.XiRelationCours->InitialiserArticle(relation);
    relation.NumeroCours = ANumeroCours;
    relation.NumeroRessource = ANumeroRessource;
    relation.Genre = r.Genre;
    relation.DomaineRelation = ADomaine * SemainesPourRelation(ANumeroCours, c);
    if (!relation.DomaineRelation.EstVide()) ANumeroCree = b.XiRelationCours->CreerArticle(relation);
  });
}

void TServiceCours::ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriode);
  EnTransaction([&] {
    TypeRelationCours relation;
    b.XiRelationCours->LireArticleExistant(ANumeroRelationCours, relation);
    const TypeCours c = LireCours(relation.NumeroCours);
    TypeRessource r;
    b.XiRessource->LireArticleExistant(relation.NumeroRessource, r);
    if (!EstSalleMultiple(r) && c.ParenteCours != CoursPere) {
      TypeDomaine autres;
      for (uint32_t x : RessourcesAmenees(b, relation.NumeroRessource, false, false, true))
        if (x != 0 && x != relation.NumeroRessource)
          autres = autres + b.XiRelationCours->DomaineRelations(x, relation.NumeroCours);
      if (!(autres * ADomaine).EstVide()) DeclencherResultat<TResultatBaseModificationElementImpossible>();
    }
    if (!DroitModifierCours() && r.Genre != Salle && c.ParenteCours != CoursPere)
      DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const TypeDomaine semaines = c.CoursMobile ? ADomaine : ADomaine * c.DomaineCours;
    if (semaines.EstVide()) {
      SupprimerRelationCours(ANumeroRelationCours, false);
    } else {
      relation.DomaineRelation = semaines;
      b.XiRelationCours->ModifierArticle(ANumeroRelationCours, relation);
    }
    if (c.ParenteCours == CoursFils)
      if (const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(relation.NumeroCours))
        MAJRelationsCoursPourPere(pere);
  });
}

void TServiceCours::SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriode);
  TypeRelationCours relation;
  b.XiRelationCours->LireArticleExistant(ANumeroRelationCours, relation);
  VerifierAppelDistant(relation.NumeroCours);
  EnTransaction([&] {
    TXiRelationCours& relations = *b.XiRelationCours;
    if (AAussiLesFils && b.XiCours->EstCoursPere(relation.NumeroCours)) {
      // The child's relation of the same rank among its relations to the resource.
      const std::vector<uint32_t> duPere =
          relations.ChercherParNumeroRessourceEtNumeroCours(relation.NumeroRessource, relation.NumeroCours);
      const size_t rang = std::find(duPere.begin(), duPere.end(), ANumeroRelationCours) - duPere.begin();
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(relation.NumeroCours)) {
        const std::vector<uint32_t> duFils =
            relations.ChercherParNumeroRessourceEtNumeroCours(relation.NumeroRessource, f);
        if (rang < duFils.size()) SupprimerRelationCours(duFils[rang], false);
      }
    }
    TServiceDonnee::SupprimerRelationCours(ANumeroRelationCours);
  });
  // The relation is gone: a failure of what derives from it does not bring it back.
  try {
    if (b.XiCours->ArticleExiste(relation.NumeroCours)) MettreAJourCompactabiliteCours(relation.NumeroCours);
  } catch (const std::exception& e) {
    JournaliserOperationCoursTexte(b, e.what(), kJournalArticleCours, relation.NumeroCours);
  }
}

void TServiceCours::SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursPeriode);
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    for (uint32_t n :
         BaseZK()->XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ANumeroRessource, ANumeroCours))
      SupprimerRelationCours(n, false);
  });
}

void TServiceCours::AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles,
                                          const TypeDomaine& ADomaine) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(To_CoursAjoutRessource);
  EnTransaction([&] {
    if (LireCours(ANumeroCours).ParenteCours == CoursPere) DeclencherContexteIncorrect();
    const std::vector<uint32_t> relations =
        b.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ANumeroGroupeDeSalles, ANumeroCours);
    TypeDomaine reste = ADomaine;
    if (!relations.empty()) {
      if (!b.XiRessource->ArticleExiste(ANumeroGroupeDeSalles))
        throw EExceptionArticleInexistant(b.XiRessource, ANumeroGroupeDeSalles);
      // The weeks a room already held pass on to the next room.
      for (uint32_t n : relations) {
        if (reste.EstVide()) break;
        const TypeDomaine tenues = b.XiRelationCours->Contenu(n)->DomaineRelation;
        ModifierRelationCours(n, tenues + reste);
        reste = tenues * reste;
      }
    }
    if (!reste.EstVide()) {
      uint32_t cree = 0;
      CreerRelationCours(ANumeroCours, ANumeroGroupeDeSalles, reste, true, cree);
    }
    JournaliserOperationCours(To_CoursAjoutRessource, ANumeroCours);
  });
}

void TServiceCours::MAJRelationsCoursPourPere(uint32_t ANumeroCours) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  LireCours(ANumeroCours);
  if (!b.XiCours->EstCoursPere(ANumeroCours)) DeclencherContexteIncorrect();
  std::vector<uint32_t> ressources;
  const auto ajouter = [&](uint32_t ACours) {
    for (uint32_t n : b.XiRelationCours->ChercherParNumeroCours(ACours)) {
      const uint32_t r = b.XiRelationCours->Contenu(n)->NumeroRessource;
      if (std::find(ressources.begin(), ressources.end(), r) == ressources.end()) ressources.push_back(r);
    }
  };
  ajouter(ANumeroCours);
  for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ANumeroCours)) ajouter(f);
  for (uint32_t r : ressources) MAJRelationPerePourRessource(ANumeroCours, r);
}

TRef<IResultat> TServiceCours::MettreAJourCompactabilite(uint32_t ANumeroCours) {
  TEntree entree(*this);
  MettreAJourCompactabiliteCours(ANumeroCours);
  return nullptr;
}

// ---- Protections ----

void TServiceCours::CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre,
                                    uint32_t ANumeroAdministre) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDroitsAcces);
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    const TypeCours c = LireCours(ANumeroCours);
    TypeProtectionCours p;
    b.XiProtectionCours->InitialiserArticle(p);
    // A child is protected through its parent.
    if (c.ParenteCours == CoursFils) DeclencherResultat<TResultatBaseAnnulationTraitementSansErreur>();
    if (AGenreAdministre == User) {
      TypeCopieUtilisateur copie;
      b.XiCopieUtilisateur->LireArticleExistant(ANumeroAdministre, copie);
      const TypeGenreAutorisation autorisation = AutorisationUtilisateur(copie.NoOriginal);
      if (EstCompteAdministrateurIntegre(copie.NoOriginal) || autorisation == GA_Admin || autorisation == GA_Consult)
        DeclencherResultat<TResultatBaseAnnulationTraitementSansErreur>();
    } else {
      TypeCopieGroupeUtilisateur copie;
      b.XiCopieGroupeUtilisateur->LireArticleExistant(ANumeroAdministre, copie);
      TypeGenreAutorisation autorisation = GA_Modif;
      if (copie.NoOriginal == 0 || (LireAutorisationGroupe(copie.NoOriginal, autorisation) &&
                                    (autorisation == GA_Admin || autorisation == GA_Consult)))
        DeclencherResultat<TResultatBaseAnnulationTraitementSansErreur>();
    }
    p.NumeroCours = ANumeroCours;
    p.Administre.Genre = AGenreAdministre;
    p.Administre.NumeroAdministre = ANumeroAdministre;
    b.XiProtectionCours->CreerArticle(p);
    JournaliserOperationCours(TO_CoursDroitsAcces, ANumeroCours);
  });
}

void TServiceCours::SupprimerProtection(uint32_t ANumeroProtectionCours) {
  TEntree entree(*this);
  TXiProtectionCours* xi = BaseZK()->XiProtectionCours;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDroitsAcces);
  VerifierSuppressionAutorisee(xi, ANumeroProtectionCours);
  VerifierAppelDistant(xi->Contenu(ANumeroProtectionCours)->NumeroCours);
  EnTransaction([&] { xi->Supprimer(ANumeroProtectionCours); });
}

void TServiceCours::SupprimerLesProtections(uint32_t ANumeroCours) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDroitsAcces);
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    for (uint32_t n : BaseZK()->XiProtectionCours->ChercherParNumeroCours(ANumeroCours)) SupprimerProtection(n);
  });
}

void TServiceCours::ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                       uint32_t ANumeroCopieUtilisateur) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDroitsAcces);
  if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  EnTransaction([&] {
    EcrireChaque(CoursEtFils(ANumeroCours, LireCours(ANumeroCours)), [&](TypeCours& c) {
      c.Protection = AProtection;
      c.Proprietaire = ANumeroCopieUtilisateur;
    });
    JournaliserOperationCours(TO_CoursDroitsAcces, ANumeroCours);
  });
}

// ---- Attribute batches ----

std::vector<uint32_t> TServiceCours::CoursEtFils(uint32_t ACours, const TypeCours& ALeCours) {
  std::vector<uint32_t> cours = {ACours};
  if (ALeCours.ParenteCours == CoursPere)
    for (uint32_t f : BaseZK()->XiRelationParenteCours->ListeCoursFils(ACours)) cours.push_back(f);
  return cours;
}

TRef<IResultat> TServiceCours::ModifierEffectifTableau(const TTableau& ATableauCours, uint32_t AEffectif,
                                                       TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursEffectif);
  return TableauCours(ATableauCours, TO_CoursEffectif, AOption, [&](uint32_t n) {
    EnTransaction([&] {
      if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
      const TypeCours c = LireCours(n);
      if (SemainesToutesVerrouillees(b, c)) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
      std::vector<uint32_t> cours = CoursEtFils(n, c);
      if (c.ParenteCours == CoursFils)
        if (const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(n)) cours.push_back(pere);
      EcrireChaque(cours, [&](TypeCours& e) { e.EffectifCours = AEffectif; });
    });
  });
}

TRef<IResultat> TServiceCours::ModifierStatusExportTavironTableau(const TTableau& ATableauCours,
                                                                  TypeStatusExportationTaviron AStatusExportTaviron,
                                                                  TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursStatusExportTaviron);
  return TableauCours(ATableauCours, TO_CoursStatusExportTaviron, AOption, [&](uint32_t n) {
    EnTransaction([&] {
      if (!DroitModifierCours() || CoursEstProtege(n)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
      const TypeCours c = LireCours(n);
      if (c.ParenteCours == CoursFils) return;  // a child follows its parent
      EcrireChaque(CoursEtFils(n, c), [&](TypeCours& e) { e.StatusExportationTaviron = AStatusExportTaviron; });
    });
  });
}

TRef<IResultat> TServiceCours::ModifierRegroupementTableau(const TTableau& ATableauCours,
                                                           uint32_t ANumeroRegroupementCours,
                                                           TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursNoGroupe);
  return TableauCours(ATableauCours, TO_CoursNoGroupe, AOption, [&](uint32_t n) {
    EnTransaction([&] {
      if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
      const TypeCours c = LireCours(n);
      const uint32_t ancien = c.NumeroRegroupement;
      EcrireChaque(CoursEtFils(n, c), [&](TypeCours& e) { e.NumeroRegroupement = ANumeroRegroupementCours; });
      if (ancien == 0) return;
      // A grouping still used elsewhere is refused and stays; any other failure fails the course.
      try {
        ServiceDeBase<IServiceRegroupementCours>(b)->Supprimer(ancien);
      } catch (const EResultat& e) {
        IgnorerException(e, "ancien regroupement encore utilisé : il reste");
      }
    });
  });
}

TRef<IResultat> TServiceCours::ModifierRespecterPausesTableau(const TTableau& ATableauCours, bool ARespecterPauses,
                                                              TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursRespecterPauses);
  return TableauCours(ATableauCours, TO_CoursRespecterPauses, AOption, [&](uint32_t n) {
    TRef<INotifieurDebutFinOperationCours> item = Operation(TO_CoursRespecterPauses);
    VerifierAppelDistant(n);
    const TypeCours c = LireCours(n);
    if (SemainesToutesVerrouillees(b, c)) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    if (c.ParenteCours == CoursFils) DeclencherContexteIncorrect();
    // The children first, then the course.
    std::vector<uint32_t> cours = CoursEtFils(n, c);
    std::rotate(cours.begin(), cours.begin() + 1, cours.end());
    EcrireChaque(cours, [&](TypeCours& e) { e.RespecterPauses = ARespecterPauses; });
  });
}

// ---- Availabilities ----

void TServiceCours::Disponibilite(bool AAjout, uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                  const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
                                  int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                  TypeResultatModificationDisponibilite& AResultat) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursIndispoSaisie);
  AResultat = RMI_Erreur;
  const TParametresTemps& temps = *b.ParametresTemps;
  const int32_t m = temps.GetPlacesParJour(), jours = temps.NombreJoursGrille();
  // Inside the grid, or nothing at all.
  const auto jourValide = [&](int32_t j) { return j >= 0 && j < jours; };
  if ((AGenreDispo != GRVoeu && AGenreDispo != GRDisponibilite) || !jourValide(APremierJour) ||
      !jourValide(ADernierJour) || APlaceJourDebut < 0 || APlaceJourFin >= m || APlaceJourDebut > APlaceJourFin)
    DeclencherContexteIncorrect();
  EnTransaction([&] {
    if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    if (CoursEstProtege(ANumeroCours)) {
      AResultat = RMI_Protege;
      DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    }
    const TypeCours c = LireCours(ANumeroCours);
    if (SemainesToutesVerrouillees(b, c)) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    uint32_t cible = ANumeroCours;
    if (c.ParenteCours == CoursFils)
      if (const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(ANumeroCours)) cible = pere;
    std::vector<std::pair<int32_t, int32_t>> intervalles;
    if (APremierJour == ADernierJour || (APlaceJourDebut == 0 && APlaceJourFin == m - 1)) {
      if (APremierJour <= ADernierJour)
        intervalles.emplace_back(APremierJour * m + APlaceJourDebut, ADernierJour * m + APlaceJourFin);
    } else {
      for (int32_t d = APremierJour; d <= ADernierJour; ++d)
        intervalles.emplace_back(d * m + APlaceJourDebut, d * m + APlaceJourFin);
    }
    for (const auto& [debut, fin] : intervalles)
      IgnorerResultat(AAjout ? AjouterDisponibiliteCours(cible, debut, fin, AGenreDispo, ADomaine)
                             : EnleverDisponibiliteCours(cible, debut, fin, AGenreDispo, ADomaine),
                      "disponibilité du cours : un refus est levé, la réponse est vide");
    AResultat = RMI_OK;
  });
}

void TServiceCours::AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
                                            int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat) {
  Disponibilite(true, ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin,
                AResultat);
}

void TServiceCours::EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
                                            int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat) {
  Disponibilite(false, ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin,
                AResultat);
}

TRef<IResultat> TServiceCours::DisponibilitesTableau(bool AAjout, const TTableau& ATableauCours,
                                                     TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                     int32_t APremierJour, int32_t ADernierJour,
                                                     int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                     int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement,
                                                     int32_t& ANbProteges, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursIndispoSaisie);
  ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(BaseZK()->XiCours);
  const auto compter = [&](TypeResultatModificationDisponibilite AIssue) {
    if (AIssue == RMI_OK) ++ANbTotalementTraites;
    if (AIssue == RMI_Partielle) ++ANbTraitesPartiellement;
    if (AIssue == RMI_Protege) ++ANbProteges;
  };
  for (uint32_t n : ATableauCours) {
    TypeResultatModificationDisponibilite issue = RMI_Erreur;
    try {
      Disponibilite(AAjout, n, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin,
                    issue);
    } catch (const std::exception& e) {
      if (!r->AjouterException(e, n, AOption)) throw;
      compter(issue);
      continue;
    }
    r->AjouterResultatElement(nullptr, n, AOption);
    compter(issue);
  }
  return r->Terminer(AOption);
}

TRef<IResultat> TServiceCours::AjouterUneDisponibiliteTableau(const TTableau& ATableauCours,
                                                              TypeGenreDisponibilite AGenreDispo,
                                                              const TypeDomaine& ADomaine, int32_t APremierJour,
                                                              int32_t ADernierJour, int32_t APlaceJourDebut,
                                                              int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                              int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                              TypeOptionOperationTableau AOption) {
  return DisponibilitesTableau(true, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                               APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

TRef<IResultat> TServiceCours::EnleverUneDisponibiliteTableau(const TTableau& ATableauCours,
                                                              TypeGenreDisponibilite AGenreDispo,
                                                              const TypeDomaine& ADomaine, int32_t APremierJour,
                                                              int32_t ADernierJour, int32_t APlaceJourDebut,
                                                              int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
                                                              int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
                                                              TypeOptionOperationTableau AOption) {
  return DisponibilitesTableau(false, ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                               APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

void TServiceCours::SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) {
  TEntree entree(*this);
  VerifierAppelDistant(ANumeroCours);
  IgnorerResultat(SupprimerDisponibilitesCoursDuGenre(ANumeroCours, AGenre),
                  "disponibilités du cours : la réponse est vide");
}

}  // namespace korvo
