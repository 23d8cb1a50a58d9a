// The grading, user-copy and web-publication checks on a served planning base with its real entity services and a
// user base; records are damaged directly, the repairs go through the services.
#include "planning/verification/VerificationsNotationZK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanningServiEssai.h"
#include "VerificationTableEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/Verification.h"
#include "planning/verification/VerificationsCopiesZK.h"

namespace korvo::tests {
namespace {

const TDateTime kAujourdhui = EncoderDate(2026, 3, 16);

class VerificationsNotationZK : public PlanningServiEssai {
 protected:
  VerificationsNotationZK() {
    InitialiserVerification();
    HorlogeVerificationNotation() = [] { return kAujourdhui + 0.75; };
  }
  ~VerificationsNotationZK() override {
    HorlogeVerificationNotation() = [] { return Maintenant(); };
  }

  // The table's checks run once (detection, or repair): the report text.
  std::string Verifier(TXiClientServeur_* table, bool reparer) {
    return tests::TexteVerificationTableEnTransaction(*Xi, table, reparer);
  }
  template <class T, class X>
  uint32_t Ecrire(X* table, const T& article) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = table->CreerArticle(article); });
    return n;
  }
  template <class T, class X, class F>
  void Changer(X* table, uint32_t n, F&& changer) {
    AppelEnTransaction(*Xi, [&] {
      T a = *table->Contenu(n);
      changer(a);
      table->ModifierArticle(n, a);
    });
  }
  uint32_t Calendrier() {
    TypeCalendrierNotation c;
    c.Libelle = "Trimestres " + std::to_string(++FCompteur);
    return Ecrire(Xi->XiCalendrierNotation, c);
  }
  uint32_t Periode(uint32_t calendrier, TDateTime debut, TDateTime fin) {
    TypePeriodeNotation p;
    Xi->XiPeriodeNotation->InitialiserArticle(p);
    p.Libelle = "P" + std::to_string(++FCompteur);
    p.NumeroCalendrierNotation = calendrier;
    p.DateDebut = debut;
    p.DateFin = fin;
    return Ecrire(Xi->XiPeriodeNotation, p);
  }
  uint32_t RelationPeriode(uint32_t ressource, uint32_t periode, TDateTime fin = {}, bool auto_ = true,
                           bool cloture = false) {
    TypeRelationRessourcePeriodeNotation r;
    Xi->XiRelationRessourcePeriodeNotation->InitialiserArticle(r);
    r.NumeroRessource = ressource;
    r.NumeroPeriodeNotation = periode;
    r.DateFin = fin;
    r.EstClotureAuto = auto_;
    r.EstCloture = cloture;
    return Ecrire(Xi->XiRelationRessourcePeriodeNotation, r);
  }
  uint32_t Classe(const std::string& nom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = P->Ressource(korvo::Classe, nom); });
    return n;
  }
  uint32_t Service(const std::string& matiere) {
    uint32_t m = 0;
    AppelEnTransaction(*Xi, [&] { m = P->Matiere(matiere); });
    TypeServiceNotation s;
    Xi->XiServiceNotation->InitialiserArticle(s);
    s.NumeroMatiere = m;
    return Ecrire(Xi->XiServiceNotation, s);
  }
  uint32_t Module(uint32_t ressource, const std::string& libelle) {
    TypeModuleNotation m;
    Xi->XiModuleNotation->InitialiserArticle(m);
    m.Libelle = libelle;
    m.NumeroRessource = ressource;
    m.Ordre = static_cast<uint32_t>(Xi->XiModuleNotation->ChercherParNumeroRessource(ressource).size());
    return Ecrire(Xi->XiModuleNotation, m);
  }
  uint32_t Attacher(uint32_t service, uint32_t module, uint32_t pere, uint32_t ordre) {
    TypeRelationServiceNotationModuleNotation r;
    Xi->XiRelationServiceNotationModuleNotation->InitialiserArticle(r);
    r.NumeroServiceNotation = service;
    r.NumeroModuleNotation = module;
    r.NumeroServicePere = pere;
    r.Ordre = ordre;
    return Ecrire(Xi->XiRelationServiceNotationModuleNotation, r);
  }
  uint32_t ServiceDeRessource(uint32_t ressource, uint32_t service) {
    TypeRelationRessourceServiceNotation r;
    r.NumeroRessource = ressource;
    r.NumeroServiceNotation = service;
    return Ecrire(Xi->XiRelationRessourceServiceNotation, r);
  }
  void Pere(uint32_t fils, uint32_t pere) {
    TypeRelationServicesNotation r;
    r.NumeroFils = fils;
    r.NumeroPere = pere;
    std::ignore = Ecrire(Xi->XiRelationServicesNotation, r);
  }
  template <class X>
  static auto Articles(X* table) {
    std::vector<std::remove_cvref_t<decltype(*table->Contenu(0))>> articles;
    for (uint32_t n : table->Numeros()) articles.push_back(*table->Contenu(n));
    return articles;
  }
  int FCompteur = 0;
};

bool Contient(const std::string& texte, const std::string& extrait) { return texte.find(extrait) != std::string::npos; }

const std::string kDebutApresFin = "Date de début postérieur à la date de fin";
const std::string kDatesPeriode = "Dates incompatibles avec les dates des autres périodes du calendrier";

// A period without calendar is never reported; with one, a start after its end takes the end.
TEST_F(VerificationsNotationZK, DatesDesPeriodes) {
  const TDateTime j = kAujourdhui;
  const uint32_t hors = Periode(0, j + 10, j);
  std::ignore = Periode(0, j + 5, j + 20);  // overlaps the other, no calendar
  EXPECT_EQ(Verifier(Xi->XiPeriodeNotation, false), "");
  const uint32_t inverse = Periode(Calendrier(), j + 10, j);
  const std::string constat = Verifier(Xi->XiPeriodeNotation, false);
  EXPECT_TRUE(Contient(constat, kDebutApresFin)) << constat;
  std::ignore = Verifier(Xi->XiPeriodeNotation, true);
  EXPECT_EQ(Xi->XiPeriodeNotation->Contenu(inverse)->DateDebut, j);
  EXPECT_EQ(Xi->XiPeriodeNotation->Contenu(hors)->DateDebut, j + 10);
  EXPECT_EQ(Verifier(Xi->XiPeriodeNotation, false), "");
}

// Two overlapping periods of one calendar: the later one's start moves to the day after the earlier one's end; a
// period inside another still fails after that and is deleted by the second correction.
TEST_F(VerificationsNotationZK, PeriodesQuiSeChevauchent) {
  const TDateTime j = kAujourdhui;
  const uint32_t calendrier = Calendrier();
  const uint32_t premiere = Periode(calendrier, j, j + 20);
  const uint32_t seconde = Periode(calendrier, j + 15, j + 40);
  periodenotation::TVerificateurCoherencesDate v;
  v.Init(Xi.get(), CreerAccesArticles(Xi->XiPeriodeNotation));
  TRef<TOptionsVerificationArticle> options =
      CreerRef<TOptionsVerificationArticle>(OV_Reparer, std::vector<TRef<TRapportVerification>>{});
  ASSERT_TRUE(v.Tester(seconde, options.get()));
  options->FNombreCorrections = 1;
  AppelEnTransaction(*Xi, [&] { std::ignore = v.Corriger(seconde, options.get()); });
  EXPECT_EQ(Xi->XiPeriodeNotation->Contenu(seconde)->DateDebut, j + 21);
  EXPECT_EQ(Xi->XiPeriodeNotation->Contenu(seconde)->DateFin, j + 40);
  EXPECT_FALSE(v.Tester(seconde, options.get()));
  EXPECT_FALSE(v.Tester(premiere, options.get()));
  // Inside the first one: moved after it, still failing, then deleted.
  const uint32_t dedans = Periode(calendrier, j + 2, j + 5);
  EXPECT_TRUE(Contient(Verifier(Xi->XiPeriodeNotation, false), kDatesPeriode));
  ASSERT_TRUE(v.Tester(dedans, options.get()));
  AppelEnTransaction(*Xi, [&] { std::ignore = v.Corriger(dedans, options.get()); });
  EXPECT_EQ(Xi->XiPeriodeNotation->Contenu(dedans)->DateDebut, j + 21);
  ASSERT_TRUE(v.Tester(dedans, options.get()));
  options->FNombreCorrections = 2;
  AppelEnTransaction(*Xi, [&] { std::ignore = v.Corriger(dedans, options.get()); });
  EXPECT_FALSE(Xi->XiPeriodeNotation->ArticleExiste(dedans));
  EXPECT_TRUE(Xi->XiPeriodeNotation->ArticleExiste(premiere));
  EXPECT_TRUE(Xi->XiPeriodeNotation->ArticleExiste(seconde));
  EXPECT_EQ(Verifier(Xi->XiPeriodeNotation, false), "");
}

// The two closing checks compare calendar days with today: an end of today is reported by neither, an end of 0 is
// never to be closed; yesterday's end must be closed, tomorrow's must close automatically.
TEST_F(VerificationsNotationZK, Clotures) {
  const uint32_t classe = Classe("4B");
  const uint32_t periode = Periode(0, kAujourdhui - 100, kAujourdhui + 100);
  const uint32_t sansFin = Periode(0, TDateTime(), TDateTime());
  const std::string aCloturer = "Cette période devrait être cloturée";
  const std::string auto_ = "Toute période avec date de fin après maintenant doit être cloturable automatiquement";
  struct Cas {
    double Fin;  // days from today; 1e9: no end date
    bool ClotureAuto;
    bool ACloturer, Auto;
  };
  for (const Cas& c : {Cas{0.2, true, false, false}, Cas{0.2, false, false, false}, Cas{1e9, true, false, false},
                       Cas{1e9, false, false, false}, Cas{-1, true, true, false}, Cas{1, false, false, true}}) {
    SCOPED_TRACE(std::to_string(c.Fin) + (c.ClotureAuto ? " auto" : ""));
    const bool aucune = c.Fin == 1e9;
    const uint32_t r =
        RelationPeriode(classe, aucune ? sansFin : periode, aucune ? TDateTime() : kAujourdhui + c.Fin, c.ClotureAuto);
    const std::string constat = Verifier(Xi->XiRelationRessourcePeriodeNotation, false);
    EXPECT_EQ(Contient(constat, aCloturer), c.ACloturer) << constat;
    EXPECT_EQ(Contient(constat, auto_), c.Auto) << constat;
    std::ignore = Verifier(Xi->XiRelationRessourcePeriodeNotation, true);
    const TypeRelationRessourcePeriodeNotation& lu = *Xi->XiRelationRessourcePeriodeNotation->Contenu(r);
    EXPECT_EQ(lu.EstCloture, c.ACloturer);
    EXPECT_EQ(lu.EstClotureAuto, c.ClotureAuto || c.Auto);
    EXPECT_EQ(Verifier(Xi->XiRelationRessourcePeriodeNotation, false), "");
    AppelEnTransaction(*Xi, [&] { Xi->XiRelationRessourcePeriodeNotation->Supprimer(r); });
  }
}

// A resource may be linked to periods outside any calendar and to periods of one calendar, not of two.
TEST_F(VerificationsNotationZK, UnSeulCalendrierParRessource) {
  const std::string message =
      "Une ressource ne peut être liée qu'à des périodes hors calendrier ou à des périodes d'un même calendrier";
  const uint32_t classe = Classe("4B");
  const uint32_t c1 = Calendrier(), c2 = Calendrier();
  std::ignore = RelationPeriode(classe, Periode(0, kAujourdhui, kAujourdhui + 10));
  std::ignore = RelationPeriode(classe, Periode(c1, kAujourdhui + 20, kAujourdhui + 30));
  EXPECT_FALSE(Contient(Verifier(Xi->XiRelationRessourcePeriodeNotation, false), message));
  const uint32_t autre = RelationPeriode(classe, Periode(c2, kAujourdhui + 40, kAujourdhui + 50));
  EXPECT_TRUE(Contient(Verifier(Xi->XiRelationRessourcePeriodeNotation, false), message));
  // The repair hands the relation to the period service, which refuses a second calendar: the refusal is reported
  // and the records are kept as they are.
  const auto avant = Articles(Xi->XiRelationRessourcePeriodeNotation);
  const std::string reparation = Verifier(Xi->XiRelationRessourcePeriodeNotation, true);
  EXPECT_TRUE(Contient(reparation, "EXCEPTION SUR CORRECTION VÉRIFICATEUR : ")) << reparation;
  EXPECT_EQ(Articles(Xi->XiRelationRessourcePeriodeNotation), avant);
  EXPECT_TRUE(Xi->XiRelationRessourcePeriodeNotation->ArticleExiste(autre));
}

// A resource's own dates that overlap another period of the calendar go back to the period's.
TEST_F(VerificationsNotationZK, DatesPersonnalisees) {
  const TDateTime j = kAujourdhui;
  const uint32_t calendrier = Calendrier();
  const uint32_t p1 = Periode(calendrier, j, j + 20);
  const uint32_t p2 = Periode(calendrier, j + 21, j + 40);
  const uint32_t classe = Classe("4B");
  const uint32_t r = RelationPeriode(classe, p1, j + 30);
  std::ignore = RelationPeriode(classe, p2);
  const std::string message = "Dates personnalisées incompatibles avec les dates des autres périodes du calendrier";
  EXPECT_TRUE(Contient(Verifier(Xi->XiRelationRessourcePeriodeNotation, false), message));
  std::ignore = Verifier(Xi->XiRelationRessourcePeriodeNotation, true);
  EXPECT_EQ(Xi->XiRelationRessourcePeriodeNotation->Contenu(r)->DateDebut, j);
  EXPECT_EQ(Xi->XiRelationRessourcePeriodeNotation->Contenu(r)->DateFin, j + 20);
  EXPECT_FALSE(Contient(Verifier(Xi->XiRelationRessourcePeriodeNotation, false), message));
}

// A class's service without a module of the class gets the module named after its subject, created through the
// module service, and its relation with it.
TEST_F(VerificationsNotationZK, ModuleDeRessource) {
  const uint32_t classe = Classe("4B");
  const uint32_t service = Service("Mathématiques");
  const uint32_t relation = ServiceDeRessource(classe, service);
  EXPECT_TRUE(Contient(Verifier(Xi->XiRelationRessourceServiceNotation, false), "Relation service module manquante"));
  std::ignore = Verifier(Xi->XiRelationRessourceServiceNotation, true);
  const uint32_t module = Xi->XiModuleNotation->TrouverParLibelle(classe, "Mathématiques");
  ASSERT_NE(module, 0u);
  EXPECT_NE(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(service, module), 0u);
  EXPECT_EQ(Verifier(Xi->XiRelationRessourceServiceNotation, false), "");
  // A child service whose parent has no module of the class.
  const uint32_t pere = Service("Sciences");
  Pere(service, pere);
  EXPECT_TRUE(
      Contient(Verifier(Xi->XiRelationRessourceServiceNotation, false), "Relation service module manquante sur père"));
  std::ignore = Verifier(Xi->XiRelationRessourceServiceNotation, true);
  EXPECT_NE(Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(pere, module), 0u);
  EXPECT_EQ(Verifier(Xi->XiRelationRessourceServiceNotation, false), "");
  EXPECT_TRUE(Xi->XiRelationRessourceServiceNotation->ArticleExiste(relation));
}

// Orders 0, 2, 3 under one parent: one missing value reported; renumbered 0, 1, 2 in table order.
TEST_F(VerificationsNotationZK, OrdreDesServices) {
  const uint32_t classe = Classe("4B");
  const uint32_t module = Module(classe, "Sciences");
  std::vector<uint32_t> relations;
  for (uint32_t ordre : {3u, 0u, 2u})
    relations.push_back(Attacher(Service("M" + std::to_string(ordre)), module, 0, ordre));
  const std::string constat = Verifier(Xi->XiRelationServiceNotationModuleNotation, false);
  EXPECT_EQ(constat, "Classement des services de notation erroné, éléments manquants :\r\n - Module notation " +
                         std::to_string(module) + " Service notation père 0\r\n\r\n");
  // The first relation cannot take 0 while another holds it: reported, then put right by the next repair.
  const std::string reparation = Verifier(Xi->XiRelationServiceNotationModuleNotation, true);
  EXPECT_TRUE(Contient(reparation, "Correction échouée pour les éléments :\r\n - Module notation " +
                                       std::to_string(module) + " Service notation père 0\r\n"))
      << reparation;
  std::vector<uint32_t> ordres;
  for (uint32_t r : relations) ordres.push_back(Xi->XiRelationServiceNotationModuleNotation->Contenu(r)->Ordre);
  EXPECT_EQ(ordres, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(Verifier(Xi->XiRelationServiceNotationModuleNotation, false), "");
}

// A service of a resource in no module of it: a module named after its subject is created for it (top level); a
// child service joins its parent's module under its parent.
TEST_F(VerificationsNotationZK, ServiceSansModule) {
  const uint32_t classe = Classe("4B");
  const uint32_t seul = Service("Histoire");
  std::ignore = ServiceDeRessource(classe, seul);
  const uint32_t module = Module(classe, "Sciences");
  const uint32_t pere = Service("Sciences"), fils = Service("Chimie");
  Pere(fils, pere);
  std::ignore = Attacher(pere, module, 0, 0);
  std::ignore = ServiceDeRessource(classe, fils);
  const std::string constat = Verifier(Xi->XiRelationServiceNotationModuleNotation, false);
  for (uint32_t s : {seul, fils})
    EXPECT_TRUE(Contient(constat, " - Service de notation " + std::to_string(s) + " pour la ressource " +
                                      std::to_string(classe) + "\r\n"))
        << constat;
  std::ignore = Verifier(Xi->XiRelationServiceNotationModuleNotation, true);
  const uint32_t histoire = Xi->XiModuleNotation->TrouverParLibelle(classe, "Histoire");
  ASSERT_NE(histoire, 0u);
  const uint32_t r1 = Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(seul, histoire);
  ASSERT_NE(r1, 0u);
  EXPECT_EQ(Xi->XiRelationServiceNotationModuleNotation->Contenu(r1)->NumeroServicePere, 0u);
  const uint32_t r2 = Xi->XiRelationServiceNotationModuleNotation->TrouverRelation(fils, module);
  ASSERT_NE(r2, 0u);
  EXPECT_EQ(Xi->XiRelationServiceNotationModuleNotation->Contenu(r2)->NumeroServicePere, pere);
  EXPECT_EQ(Verifier(Xi->XiRelationServiceNotationModuleNotation, false), "");
}

// A service attached to two modules of one resource keeps the module its parent is attached to.
TEST_F(VerificationsNotationZK, ServiceAttacheDeuxFois) {
  const uint32_t classe = Classe("4B");
  const uint32_t m1 = Module(classe, "Un"), m2 = Module(classe, "Deux");
  const uint32_t pere = Service("Sciences"), fils = Service("Physique");
  Pere(fils, pere);
  std::ignore = ServiceDeRessource(classe, fils);
  std::ignore = Attacher(pere, m2, 0, 0);
  const uint32_t premier = Attacher(fils, m1, pere, 0);
  const uint32_t second = Attacher(fils, m2, pere, 0);
  const std::string constat = Verifier(Xi->XiRelationServiceNotationModuleNotation, false);
  EXPECT_EQ(constat,
            "\r\nAffectation multiple des services de notation aux modules de notation :\r\n - Service de "
            "notation " +
                std::to_string(fils) + " pour la ressource " + std::to_string(classe) + "\r\n");
  std::ignore = Verifier(Xi->XiRelationServiceNotationModuleNotation, true);
  EXPECT_FALSE(Xi->XiRelationServiceNotationModuleNotation->ArticleExiste(premier));
  EXPECT_TRUE(Xi->XiRelationServiceNotationModuleNotation->ArticleExiste(second));
  EXPECT_EQ(Verifier(Xi->XiRelationServiceNotationModuleNotation, false), "");
}

// The copies follow the user base: an unknown original is dropped, names come from the original, an unnamed copy
// of no original is deleted (a named one kept), a user's group copy follows his group on this server.
TEST_F(VerificationsNotationZK, CopiesDesUtilisateurs) {
  const uint32_t groupe = Groupe(GA_Modif, {});
  const uint32_t autreGroupe = Groupe(GA_Modif, {});
  const uint32_t utilisateur = Utilisateur(groupe);
  const std::string nomUtilisateur = base.Utilisateurs()->Contenu(utilisateur)->Nom;
  const std::string nomGroupe = base.Groupes()->Contenu(groupe)->Nom;
  const auto copieGroupe = [&](uint32_t original, const std::string& nom) {
    TypeCopieGroupeUtilisateur c;
    c.NoOriginal = original;
    c.Nom = nom;
    return Ecrire(Xi->XiCopieGroupeUtilisateur, c);
  };
  const auto copie = [&](uint32_t original, const std::string& nom, uint32_t copieDeGroupe = 0) {
    TypeCopieUtilisateur c;
    Xi->XiCopieUtilisateur->InitialiserArticle(c);
    c.NoOriginal = original;
    c.Nom = nom;
    c.NoCopieGroupe = copieDeGroupe;
    return Ecrire(Xi->XiCopieUtilisateur, c);
  };
  const uint32_t cg = copieGroupe(groupe, "Ancien");
  const uint32_t cgAutre = copieGroupe(autreGroupe, base.Groupes()->Contenu(autreGroupe)->Nom);
  const uint32_t cgInconnu = copieGroupe(9999, "Perdu");
  const uint32_t cgVide = copieGroupe(0, "");
  const uint32_t cu = copie(utilisateur, "Ancien", cgAutre);
  const uint32_t cuInconnu = copie(9999, "Perdu");
  const uint32_t cuVide = copie(0, "");
  const uint32_t cuNomme = copie(0, "Invité");
  const std::string groupes = Verifier(Xi->XiCopieGroupeUtilisateur, false);
  EXPECT_TRUE(Contient(groupes, "NoOriginal incorrect")) << groupes;
  EXPECT_TRUE(Contient(groupes, "La copie groupe utilisateur n°" + std::to_string(cg) + " a un champ nom pas à jour."));
  EXPECT_TRUE(
      Contient(groupes, "La copie groupe utilisateur n°" + std::to_string(cgVide) + " a un champ nom non renseigné."));
  const std::string utilisateurs = Verifier(Xi->XiCopieUtilisateur, false);
  EXPECT_TRUE(Contient(utilisateurs, "La copie utilisateur n°" + std::to_string(cu) + " a un champ nom pas à jour."))
      << utilisateurs;
  EXPECT_TRUE(Contient(utilisateurs, "NoOriginal incorrect"));
  EXPECT_TRUE(
      Contient(utilisateurs, "La copie utilisateur n°" + std::to_string(cuVide) + " a un champ nom non renseigné."));
  EXPECT_FALSE(Contient(utilisateurs, "n°" + std::to_string(cuNomme) + " "));
  std::ignore = Verifier(Xi->XiCopieGroupeUtilisateur, true);
  // A repair through a service interrupts the copy's other checks: the group copy follows at the next run.
  std::ignore = Verifier(Xi->XiCopieUtilisateur, true);
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(cu)->NoCopieGroupe, cgAutre);
  std::ignore = Verifier(Xi->XiCopieUtilisateur, true);
  EXPECT_EQ(Xi->XiCopieGroupeUtilisateur->Contenu(cg)->Nom, nomGroupe);
  EXPECT_EQ(Xi->XiCopieGroupeUtilisateur->Contenu(cgInconnu)->NoOriginal, 0u);
  EXPECT_FALSE(Xi->XiCopieGroupeUtilisateur->ArticleExiste(cgVide));
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(cu)->Nom, nomUtilisateur);
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(cuInconnu)->NoOriginal, 0u);
  EXPECT_FALSE(Xi->XiCopieUtilisateur->ArticleExiste(cuVide));
  EXPECT_TRUE(Xi->XiCopieUtilisateur->ArticleExiste(cuNomme));
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(cu)->NoCopieGroupe, cg);
  EXPECT_EQ(Verifier(Xi->XiCopieUtilisateur, false), "");
  EXPECT_EQ(Verifier(Xi->XiCopieGroupeUtilisateur, false), "");
}

// A published tab under "Espace" whose sub-tabs are all unpublished publishes the one of smallest index; an
// unpublished tab unpublishes its published sub-tabs; a tab without sub-tabs is never reported.
TEST_F(VerificationsNotationZK, OngletsPublies) {
  TXiPublicationSurInternet* t = Xi->XiPublicationSurInternet;
  const auto entree = [&](uint32_t pere, const std::string& nom, uint32_t indice, bool publie) {
    TypePublicationSurInternet p;
    p.IdentPere = pere != 0 ? t->Contenu(pere)->Ident : 0;
    p.Nom = nom;
    p.Indice = indice;
    p.Publie = publie;
    return Ecrire(t, p);
  };
  const uint32_t espace = entree(0, "Espace", 7, true);
  const uint32_t onglet = entree(espace, "Onglet", 1, true);
  const uint32_t b = entree(onglet, "Onglet", 3, false);
  const uint32_t a = entree(onglet, "Onglet", 2, false);
  const uint32_t cache = entree(espace, "Onglet", 2, false);
  const uint32_t c1 = entree(cache, "Onglet", 1, true);
  const uint32_t c2 = entree(cache, "Onglet", 2, true);
  std::ignore = entree(espace, "Onglet", 3, true);  // no sub-tab
  const std::string constat = Verifier(t, false);
  EXPECT_TRUE(Contient(constat, "Onglets publié sans sous-onglets publiés")) << constat;
  EXPECT_TRUE(Contient(constat, "Onglets depublié avec sous-onglets publiés"));
  std::ignore = Verifier(t, true);
  EXPECT_TRUE(t->Contenu(a)->Publie);
  EXPECT_FALSE(t->Contenu(b)->Publie);
  EXPECT_TRUE(t->Contenu(a)->Modifie);
  EXPECT_FALSE(t->Contenu(c1)->Publie);
  EXPECT_FALSE(t->Contenu(c2)->Publie);
  EXPECT_EQ(Verifier(t, false), "");
}

}  // namespace
}  // namespace korvo::tests
