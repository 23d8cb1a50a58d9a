// The course service's duplication on reference weeks (a family, a child alone, the week counts of mobile copies,
// memo and availabilities, protected resources, a copy the base check refuses), the application of a course model
// and the curricula of courses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// Refuses the courses of one subject.
class TVerificationMatiere : public TVerificationCours {
  KORVO_CLASSE(TVerificationMatiere, TVerificationCours)
 public:
  TVerificationMatiere(TBaseXiZK& ABase, uint32_t AMatiere) : FBase(ABase), FMatiere(AMatiere) {}
  TypeCausesReparation CausesCours(uint32_t ACours) override {
    const TypeCours* c = FBase.XiCours->Contenu(ACours);
    return c && c->NumeroMatiere == FMatiere ? CauseReparation(CoursSansRessource) : 0;
  }

 private:
  TBaseXiZK& FBase;
  uint32_t FMatiere;
};

struct TDuplicationEssai : TCoursEssai {
  // A relation written directly.
  void Relation(uint32_t ACours, uint32_t ARessource, const S& ASemaines) {
    AppelEnTransaction(*Xi, [&] {
      TypeRelationCours r;
      Xi->XiRelationCours->InitialiserArticle(r);
      r.NumeroCours = ACours;
      r.NumeroRessource = ARessource;
      r.Genre = Professeur;
      r.DomaineRelation = ASemaines;
      Xi->XiRelationCours->CreerArticle(r);
    });
  }
  // Famille() with the teacher on every course's weeks.
  std::vector<uint32_t> FamilleAvecProf() {
    const std::vector<uint32_t> f = Famille();
    Relation(f[0], Prof, S::Intervalle(1, 10));
    Relation(f[1], Prof, S::Intervalle(1, 5));
    Relation(f[2], Prof, S::Intervalle(6, 10));
    return f;
  }
  TRef<IResultat> Dupliquer(const IServiceCours::TTableau& ACours, const S& W, IServiceCours::TTableau& ACopies,
                            TypeOptionOperationTableau AOption = OOT_ContinuerSiErreur) {
    return Resultat([&] { return Service->DupliquerTableau(ACours, W, ACopies, AOption); });
  }
  size_t NombreCours() { return Xi->XiCours->Numeros().Items().size(); }
  uint32_t Prof = Ressource(Professeur, "P");
};

class ServiceCoursDuplication : public ::testing::Test {
 protected:
  TDuplicationEssai e;
};

TEST_F(ServiceCoursDuplication, ParentSurLesSemainesDUnSeulFilsDonneUnCoursSimple) {
  const std::vector<uint32_t> f = e.FamilleAvecProf();
  IServiceCours::TTableau copies;
  EXPECT_FALSE(e.Dupliquer({f[0]}, S::Intervalle(2, 3), copies));
  ASSERT_EQ(copies.size(), 1u);
  // The parent's copy, made first, holds the one child's copy folded into it.
  EXPECT_GT(copies[0], f[2]);
  EXPECT_EQ(e.NombreCours(), 5u);
  const TypeCours& c = e.Lire(copies[0]);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.DomaineCours, S::Intervalle(2, 3));
  EXPECT_EQ(c.NombreSemaines, 2);
  EXPECT_EQ(c.Etat, APoser);
  EXPECT_EQ(e.Relations(copies[0]),
            (std::vector<std::pair<uint32_t, std::string>>{{e.Prof, S::Intervalle(2, 3).ToString()}}));
  // The source family is untouched.
  EXPECT_EQ(e.Xi->XiRelationParenteCours->ListeCoursFils(f[0]).size(), 2u);
  ASSERT_FALSE(e.Journal->Entrees.empty());
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursDuplication));
  EXPECT_EQ(e.Journal->Entrees.back().Article, f[0]);
}

TEST_F(ServiceCoursDuplication, FilsSeulDevientSimpleEtGardeMemoEtDisponibilites) {
  const std::vector<uint32_t> f = e.FamilleAvecProf();
  const uint32_t simple = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->AffecterMemoCours(simple, "Mémo");
    std::ignore = e.Service->AjouterDisponibiliteCours(simple, 3, 5, GRDisponibilite, S::Intervalle(2, 4));
    std::ignore = e.Service->AjouterDisponibiliteCours(simple, 6, 6, GRDisponibilite, S::Intervalle(2, 4));
    std::ignore = e.Service->AjouterDisponibiliteCours(simple, 8, 8, GRVoeu, S::Intervalle(1, 1));
  });
  IServiceCours::TTableau copies;
  EXPECT_FALSE(e.Dupliquer({f[2], simple}, S::Intervalle(6, 7), copies));
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(e.Lire(copies[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(copies[0]).DomaineCours, S::Intervalle(6, 7));
  const TypeCours& c = e.Lire(copies[1]);
  ASSERT_NE(c.NumeroMemo, 0u);
  EXPECT_NE(c.NumeroMemo, e.Lire(simple).NumeroMemo);
  EXPECT_EQ(e.Xi->XiMemoCours->Contenu(c.NumeroMemo)->Texte, "Mémo");
  // The places of each genre, one record per run, over the whole year.
  std::vector<std::tuple<TypeGenreDisponibilite, int32_t, int32_t, bool>> dispos;
  for (uint32_t n : e.Xi->XiDisponibiliteCours->ChercherParNumeroCours(copies[1])) {
    const TypeDisponibiliteCours& d = *e.Xi->XiDisponibiliteCours->Contenu(n);
    dispos.emplace_back(d.Genre, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite == DomaineAnneeComplete);
  }
  std::sort(dispos.begin(), dispos.end());
  EXPECT_EQ(dispos, (decltype(dispos){{GRVoeu, 8, 8, true}, {GRDisponibilite, 3, 6, true}}));
}

TEST_F(ServiceCoursDuplication, NombreSemainesDesCopiesMobiles) {
  struct Cas {
    bool Cumulable;
    bool Place;
    int32_t Attendu;
  };
  // Three lessons over 1-10, duplicated on 1-2: placed on 1-4 (2 of them meet 1-2), or not placed.
  for (const Cas& k : {Cas{true, false, 3}, Cas{false, false, 2}, Cas{false, true, 2}}) {
    SCOPED_TRACE(std::to_string(k.Cumulable) + " " + std::to_string(k.Place));
    TDuplicationEssai x;
    uint32_t n = 0;
    AppelEnTransaction(*x.Xi, [&] {
      x.Service->Creer(x.Matiere, 2, {x.Prof}, {S::Intervalle(1, 10)}, true, S(), S::Intervalle(1, 10), 3, true,
                       k.Cumulable, 0, n);
    });
    if (k.Place)
      x.Ecrire(n, [](TypeCours& c) {
        Placer(c);
        c.DomaineCours = S::Intervalle(1, 4);
      });
    IServiceCours::TTableau copies;
    EXPECT_FALSE(x.Dupliquer({n}, S::Intervalle(1, 2), copies));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(x.Lire(copies[0]).NombreSemaines, k.Attendu);
    EXPECT_EQ(x.Lire(copies[0]).DomainePotentiel, S::Intervalle(1, 2));
    EXPECT_TRUE(x.Lire(copies[0]).CoursMobile);
  }
}

TEST_F(ServiceCoursDuplication, CopieRefuseeParLaVerificationAnnuleeSeule) {
  const uint32_t autre = e.NouvelleMatiere("Autre");
  const uint32_t a = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  uint32_t b = 0;
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->Creer(autre, 2, {e.Prof}, {S::Intervalle(1, 10)}, false, S::Intervalle(1, 10), S::Intervalle(1, 10), 10,
                     false, false, 0, b);
  });
  DefinirVerificationCours(*e.Xi, std::make_unique<TVerificationMatiere>(*e.Xi, autre));
  IServiceCours::TTableau copies;
  const auto [echecs, textes] = Echecs(e.Dupliquer({b, a}, S::Intervalle(3, 4), copies));
  EXPECT_EQ(echecs, (std::vector<uint32_t>{b}));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_NE(textes[0].find("Contexte d'appel incorrect"), std::string::npos) << textes[0];
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(e.Lire(copies[0]).NumeroMatiere, e.Matiere);
  EXPECT_EQ(e.NombreCours(), 3u);
  EXPECT_EQ(e.Xi->XiRelationCours->Numeros().Items().size(), 3u);
}

TEST_F(ServiceCoursDuplication, SansSemaineCommuneRefusee) {
  const uint32_t a = e.Cours(S::Intervalle(1, 5), {e.Prof}, {S::Intervalle(1, 5)});
  const uint32_t vide = e.Cours(S::Intervalle(1, 5), {}, {});
  const uint64_t avant = e.Empreinte();
  IServiceCours::TTableau copies;
  const auto [echecs, textes] = Echecs(e.Dupliquer({a, vide}, S::Intervalle(7, 8), copies));
  EXPECT_EQ(echecs, (std::vector<uint32_t>{a, vide}));
  for (const std::string& t : textes) EXPECT_NE(t.find("Droits insuffisants"), std::string::npos) << t;
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(e.Empreinte(), avant);
}

class ServiceCoursDuplicationDroits : public ServiceCoursDroits {};

TEST_F(ServiceCoursDuplicationDroits, RessourcesToutesProtegeesOuSansDroitDeCreation) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  const uint32_t lecteur = Utilisateur(Groupe(GA_Consult, {}));
  std::ignore = CopieUtilisateur(lecteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t salle = e.Ressource(Salle, "S"), prof = e.Ressource(Professeur, "P");
  const S annee = S::Intervalle(1, 10);
  const uint32_t protege = e.Cours(annee, {salle}, {annee});
  const uint32_t mixte = e.Cours(annee, {salle, prof}, {annee, annee});
  // The room protected for another user once the courses hold it.
  AppelEnTransaction(*e.Xi, [&] {
    TypeRessource r = *e.Xi->XiRessource->Contenu(salle);
    r.Protection = AccesProtege;
    r.Proprietaire = autre;
    e.Xi->XiRessource->ModifierArticle(salle, r);
  });
  Connecter(redacteur);
  IServiceCours::TTableau copies;
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->DupliquerTableau({protege, mixte}, S::Intervalle(1, 2), copies, OOT_ContinuerSiErreur);
  });
  const auto [echecs, textes] = Echecs(r);
  EXPECT_EQ(echecs, (std::vector<uint32_t>{protege}));
  for (const std::string& t : textes) EXPECT_NE(t.find("Droits insuffisants"), std::string::npos) << t;
  // The protected room is not copied.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(e.Relations(copies[0]),
            (std::vector<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(1, 2).ToString()}}));
  Connecter(lecteur);
  AppelEnTransaction(
      *e.Xi, [&] { r = e.Service->DupliquerTableau({mixte}, S::Intervalle(1, 2), copies, OOT_ContinuerSiErreur); });
  EXPECT_EQ(Echecs(r).first, (std::vector<uint32_t>{mixte}));
  EXPECT_TRUE(copies.empty());
}

// Through the proxy and argument bytes: the copies and curricula of free courses go, the grouping of a course
// protected for another user is refused, and the numbers come back as the caller's.
TEST_F(ServiceCoursDuplicationDroits, AppelsDistants) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t prof = e.Ressource(Professeur, "P");
  const S annee = S::Intervalle(1, 10);
  const uint32_t libre = e.Cours(annee, {prof}, {annee}), protege = e.Cours(annee, {prof}, {annee});
  uint32_t cursus = 0;
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->ModifierProtection(protege, AccesProtege, autre);
    cursus = e.Xi->XiCursus->CreerArticle(TypeCursus{0, "C", "", 0});
  });
  Connecter(redacteur);
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  const uint64_t avant = e.Empreinte();
  uint32_t pere = 0;
  EXPECT_EQ(e.Refus([&] {
    distant->RegrouperSimpleOuFilsDansPere({libre, protege}, pere);
  }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Refus([&] { distant->ModifierCursus(protege, {cursus}, {0}, {}, {}); }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Refus([&] { distant->ModifierCursus(libre, {cursus}, {0}, {}, {}); }), "");
  EXPECT_NE(e.Xi->XiRelationCoursCursus->Chercher(libre, cursus, 0), 0u);
  IServiceCours::TTableau copies;
  EXPECT_EQ(e.Refus([&] {
    std::ignore = distant->DupliquerTableau({libre}, S::Intervalle(2, 3), copies, OOT_AnnulerSiErreur);
  }),
            "");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(e.Lire(copies[0]).DomaineCours, S::Intervalle(2, 3));
}

// ---- Course models ----

struct TModeleEssai : TDuplicationEssai {
  uint32_t Modele(const std::function<void(TypeModeleCours&)>& AModification) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeModeleCours m;
      Xi->XiModeleCours->InitialiserArticle(m);
      m.Nom = "Modèle " + std::to_string(++FModeles);
      AModification(m);
      n = Xi->XiModeleCours->CreerArticle(m);
    });
    return n;
  }
  uint32_t Typologie(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeTypologieCours t;
      Xi->XiTypologieCours->InitialiserArticle(t);
      t.Nom = ANom;
      n = Xi->XiTypologieCours->CreerArticle(t);
    });
    return n;
  }
  std::string Appliquer(uint32_t ACours, uint32_t AModele, bool AType, bool APlacement) {
    return Refus([&] { Service->AppliquerModeleCours(ACours, AModele, DomaineAnneeComplete, AType, APlacement); });
  }

 private:
  int FModeles = 0;
};

class ServiceCoursModele : public ::testing::Test {
 protected:
  TModeleEssai e;
};

TEST_F(ServiceCoursModele, TypologieSeulementSurDemande) {
  const uint32_t t = e.Typologie("TP");
  const uint32_t m = e.Modele([&](TypeModeleCours& x) {
    x.NumeroTypologie = t;
    x.Effectif = 24;
  });
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  const uint32_t avant = e.Lire(n).NumeroTypologie;
  ASSERT_NE(avant, t);
  EXPECT_EQ(e.Appliquer(n, m, false, false), "");
  EXPECT_EQ(e.Lire(n).NumeroTypologie, avant);
  EXPECT_EQ(e.Lire(n).EffectifCours, 24u);
  EXPECT_EQ(e.Appliquer(n, m, true, false), "");
  EXPECT_EQ(e.Lire(n).NumeroTypologie, t);
}

TEST_F(ServiceCoursModele, MobileSuperposableRendLesCoursCumulables) {
  const uint32_t m = e.Modele([&](TypeModeleCours& x) {
    x.CoursMobile = true;
    x.Fractionnement = Superposable;
  });
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  EXPECT_EQ(e.Appliquer(n, m, false, false), "");
  EXPECT_FALSE(e.Lire(n).CoursMobile);
  EXPECT_EQ(e.Appliquer(n, m, false, true), "");
  EXPECT_TRUE(e.Lire(n).CoursMobile);
  EXPECT_EQ(e.Lire(n).Fractionnement, Superposable);
}

TEST_F(ServiceCoursModele, PlacesParDefautEnDisponibilitesSurToutesLesSemaines) {
  const uint32_t m = e.Modele([&](TypeModeleCours& x) {
    x.IndispoParDefaut = {3, 4};
    x.VoeuParDefaut = {7};
  });
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  EXPECT_EQ(e.Appliquer(n, m, false, false), "");
  std::vector<std::tuple<TypeGenreDisponibilite, int32_t, int32_t>> dispos;
  for (uint32_t d : e.Xi->XiDisponibiliteCours->ChercherParNumeroCours(n)) {
    const TypeDisponibiliteCours& x = *e.Xi->XiDisponibiliteCours->Contenu(d);
    EXPECT_EQ(x.DomaineDisponibilite, DomaineAnneeComplete);
    for (int32_t p = x.PlaceDebut; p <= x.PlaceFin; ++p) dispos.emplace_back(x.Genre, p, p);
  }
  std::sort(dispos.begin(), dispos.end());
  EXPECT_EQ(dispos, (decltype(dispos){{GRVoeu, 7, 7}, {GRDisponibilite, 3, 3}, {GRDisponibilite, 4, 4}}));
}

TEST_F(ServiceCoursModele, UnRefusAnnuleToutLApplication) {
  uint32_t sous = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeFamille famille;
    famille.Nom = "Famille";
    TypeSousFamille s;
    s.Nom = "Sous";
    s.NumeroFamille = e.Xi->XiFamille->CreerArticle(famille);
    sous = e.Xi->XiSousFamille->CreerArticle(s);
  });
  const uint32_t t = e.Typologie("TP");
  const uint32_t m = e.Modele([&](TypeModeleCours& x) {
    x.NumeroTypologie = t;
    x.Memo = "Texte";
    x.Effectif = 12;
  });
  AppelEnTransaction(*e.Xi, [&] { e.Xi->XiRelationModeleCoursFamille->CreerArticle({0, m, sous}); });
  // Children placed apart, so that the family stays one when their fields change.
  const std::vector<uint32_t> f = e.FamilleAvecProf();
  e.Ecrire(f[1], Placer);
  e.Ecrire(f[2], [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 3;
  });
  e.AppelsVoisins.Lever.insert("IServiceFamille.AjouterSousFamilleAElement");
  const uint64_t avant = e.Empreinte();
  EXPECT_NE(e.Appliquer(f[1], m, true, true), "");
  EXPECT_EQ(e.Empreinte(), avant);
  // Without the refusal, the family's courses all take the model's values and the course joins the sub-family.
  e.AppelsVoisins.Lever.clear();
  EXPECT_EQ(e.Appliquer(f[1], m, true, true), "");
  for (uint32_t n : f) {
    EXPECT_EQ(e.Lire(n).NumeroTypologie, t);
    EXPECT_EQ(e.Lire(n).EffectifCours, 12u);
  }
  EXPECT_TRUE(e.AppelsVoisins.A("IServiceFamille.AjouterSousFamilleAElement(" + std::to_string(sous) + " " +
                                std::to_string(GF_Cours) + " " + std::to_string(f[1]) + ")"));
  EXPECT_EQ(e.Appliquer(f[1], m + 100, false, false).rfind("Exception", 0), 0u);
}

class ServiceCoursModeleDroits : public ServiceCoursDroits {};

TEST_F(ServiceCoursModeleDroits, ProtectionsDuModele) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  const uint32_t copie = CopieUtilisateur(redacteur);
  const uint32_t groupe = CopieGroupe(Groupe(GA_Modif, {}));
  Connecter(redacteur);
  uint32_t modele = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeModeleCours m;
    e.Xi->XiModeleCours->InitialiserArticle(m);
    m.Nom = "Protégé";
    m.ProtectionCours = AccesProtege;
    modele = e.Xi->XiModeleCours->CreerArticle(m);
    TypeProtectionModeleCours p;
    p.NumeroModeleCours = modele;
    p.Administre = {Grp, groupe};
    e.Xi->XiProtectionModeleCours->CreerArticle(p);
  });
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  EXPECT_EQ(e.Refus([&] { e.Service->AppliquerModeleCours(n, modele, DomaineAnneeComplete, false, false); }), "");
  EXPECT_EQ(e.Lire(n).Protection, AccesProtege);
  EXPECT_EQ(e.Lire(n).Proprietaire, copie);
  const std::vector<uint32_t> protections = e.Xi->XiProtectionCours->ChercherParNumeroCours(n);
  ASSERT_EQ(protections.size(), 1u);
  EXPECT_EQ(e.Xi->XiProtectionCours->Contenu(protections[0])->Administre, (TypeAdministre{Grp, groupe}));
  // Limited to the user's profile: the group copy of the connected user's copy, not the model's list.
  const uint32_t profil = CopieGroupe(Groupe(GA_Modif, {}));
  AppelEnTransaction(*e.Xi, [&] {
    TypeCopieUtilisateur u = *e.Xi->XiCopieUtilisateur->Contenu(copie);
    u.NoCopieGroupe = profil;
    e.Xi->XiCopieUtilisateur->ModifierArticle(copie, u);
    TypeModeleCours m = *e.Xi->XiModeleCours->Contenu(modele);
    m.AccesLimiteUtilProfil = true;
    e.Xi->XiModeleCours->ModifierArticle(modele, m);
  });
  const uint32_t autre = e.Cours(S::Intervalle(1, 10), {}, {});
  EXPECT_EQ(e.Refus([&] { e.Service->AppliquerModeleCours(autre, modele, DomaineAnneeComplete, false, false); }), "");
  const std::vector<uint32_t> limitees = e.Xi->XiProtectionCours->ChercherParNumeroCours(autre);
  ASSERT_EQ(limitees.size(), 1u);
  EXPECT_EQ(e.Xi->XiProtectionCours->Contenu(limitees[0])->Administre, (TypeAdministre{Grp, profil}));
}

// ---- Curricula ----

struct TCursusEssai : TDuplicationEssai {
  uint32_t Cursus(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeCursus c;
      c.Libelle = ALibelle;
      n = Xi->XiCursus->CreerArticle(c);
    });
    return n;
  }
  uint32_t Module(const std::string& ALibelle) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeModule m;
      m.Libelle = ALibelle;
      n = Xi->XiModule->CreerArticle(m);
    });
    return n;
  }
  // (curriculum, module) of the course's links, sorted.
  std::vector<std::pair<uint32_t, uint32_t>> Liens(uint32_t ACours) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t n : Xi->XiRelationCoursCursus->ChercherNumeros(ACours)) {
      const TypeRelationCoursCursus& l = *Xi->XiRelationCoursCursus->Contenu(n);
      r.emplace_back(l.NumeroCursus, l.NumeroModule);
    }
    std::sort(r.begin(), r.end());
    return r;
  }
};

class ServiceCoursCursus : public ::testing::Test {
 protected:
  TCursusEssai e;
};

TEST_F(ServiceCoursCursus, AjoutsEtRetraitsParPaires) {
  const uint32_t c1 = e.Cursus("C1"), c2 = e.Cursus("C2"), c3 = e.Cursus("C3"), m = e.Module("M");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  AppelEnTransaction(*e.Xi, [&] { e.Service->AffecterCursus(n, c1, 0); });
  // An added pair already there and a removed pair absent change nothing.
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCursus(n, {c1, c2}, {0, m}, {c3}, {0}); }), "");
  EXPECT_EQ(e.Liens(n), (std::vector<std::pair<uint32_t, uint32_t>>{{c1, 0}, {c2, m}}));
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCursus(n, {}, {}, {c2, c1}, {0, 0}); }), "");
  EXPECT_EQ(e.Liens(n), (std::vector<std::pair<uint32_t, uint32_t>>{{c2, m}}));
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCursus(n, {c1}, {}, {}, {}); }), "TResultatBaseContexteIncorrect");
  // A curriculum that does not exist is not linked, and the change it belongs to is undone whole.
  EXPECT_NE(e.Refus([&] { e.Service->ModifierCursus(n, {c1, c3 + 100}, {0, 0}, {c2}, {m}); }), "");
  EXPECT_EQ(e.Liens(n), (std::vector<std::pair<uint32_t, uint32_t>>{{c2, m}}));
}

TEST_F(ServiceCoursCursus, SemainesToutesVerrouilleesRefusees) {
  const uint32_t c1 = e.Cursus("C1");
  const uint32_t libre = e.Cours(S::Intervalle(1, 10), {e.Prof}, {S::Intervalle(1, 10)});
  const uint32_t verrouille = e.Cours(S::Intervalle(2, 3), {}, {});
  e.Verrouiller(S::Intervalle(1, 4));
  EXPECT_EQ(TexteRefus(*e.Xi, [&] { e.Service->AffecterCursus(verrouille, c1, 0); }),
            "La modification demandée est inefficace sur le domaine");
  const auto [echecs, textes] = Echecs(e.Resultat([&] {
    return e.Service->ModifierCursusTableau({verrouille, libre}, {c1}, {0}, {}, {}, OOT_ContinuerSiErreur);
  }));
  EXPECT_EQ(echecs, (std::vector<uint32_t>{verrouille}));
  EXPECT_TRUE(e.Liens(verrouille).empty());
  EXPECT_EQ(e.Liens(libre), (std::vector<std::pair<uint32_t, uint32_t>>{{c1, 0}}));
}

class ServiceCoursCursusDroits : public ServiceCoursDroits {};

TEST_F(ServiceCoursCursusDroits, DroitDeModificationDesCoursExige) {
  const uint32_t lecteur = Utilisateur(Groupe(GA_Consult, {}));
  std::ignore = CopieUtilisateur(lecteur);
  uint32_t cursus = 0;
  AppelEnTransaction(*e.Xi, [&] { cursus = e.Xi->XiCursus->CreerArticle(TypeCursus{0, "C", "", 0}); });
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { e.Service->AffecterCursus(n, cursus, 0); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Refus([&] { e.Service->ModifierCursus(n, {cursus}, {0}, {}, {}); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
}

}  // namespace
}  // namespace korvo::tests
