// The curriculum service over a served base: its contract, creation and changes, the label test when a module joins,
// the refused deletions, the deletions in cascade, the removal of modules with the personalisations of that
// curriculum only, copies (names, code, modules, subjects, families; whole or not at all), the removal of subjects
// and modules over several curricula, and the rights of a call from the network.
#include "planning/entites/ImplServiceZK_Cursus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CursusEssai.h"
#include "DeclarationsEssai.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

class ServiceCursus : public CursusServis {
 protected:
  // The modules of the curriculum, ascending.
  V Modules(uint32_t ACursus) { return Xi->XiRelationCursusModule->ListeModulesDeCursus(ACursus); }
  const TypeCursus& LeCursus(uint32_t ACursus) { return *Xi->XiCursus->Contenu(ACursus); }
};

TEST_F(ServiceCursus, ContratEtAccesseurs) {
  TXiCursus* cursus = Xi->XiCursus;
  TXiModule* modules = Xi->XiModule;
  VerifierContrat<IServiceCursus>(
      "{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}",
      {"Creer", "AjouterModule", "AjouterModules", "AjouterModulesPourTableau", "Dupliquer", "DupliquerTableau",
       "ModifierLibelle", "ModifierCode", "ModifierProprio", "ModifierProprioTableau", "Supprimer", "SupprimerTableau",
       "EnleverModule", "EnleverTableauModules", "Enlever"},
      {{"Creer", "ANumeroCree", cursus},
       {"AjouterModule", "ANumeroCursus", cursus},
       {"AjouterModule", "ANumeroModule", modules},
       {"AjouterModule", "ANumeroCree", Xi->XiRelationCursusModule},
       {"AjouterModules", "ANumeroCursus", cursus},
       {"AjouterModules", "ATableauModules.Elements", modules},
       {"AjouterModulesPourTableau", "ATableauCursus.Elements", cursus},
       {"AjouterModulesPourTableau", "ATableauModules.Elements", modules},
       {"Dupliquer", "ANumeroCursusADupliquer", cursus},
       {"Dupliquer", "ANumeroCree", cursus},
       {"DupliquerTableau", "ATableauCursus.Elements", cursus},
       {"DupliquerTableau", "ACursusCrees.Elements", cursus},
       {"ModifierLibelle", "ANumeroCursus", cursus},
       {"ModifierCode", "ANumeroCursus", cursus},
       {"ModifierProprio", "ANumeroCursus", cursus},
       {"ModifierProprio", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"ModifierProprioTableau", "ATableauCursus.Elements", cursus},
       {"ModifierProprioTableau", "ANumeroCopieUtilisateur", Xi->XiCopieUtilisateur},
       {"Supprimer", "ANumeroCursus", cursus},
       {"SupprimerTableau", "ATableauCursus.Elements", cursus},
       {"EnleverModule", "ANumeroCursus", cursus},
       {"EnleverModule", "ANumeroModule", modules},
       {"EnleverTableauModules", "ANumeroCursus", cursus},
       {"EnleverTableauModules", "ATableauModules.Elements", modules},
       {"Enlever", "ATableauCursus.Elements", cursus},
       {"Enlever", "ATableauModules.Elements", modules},
       {"Enlever", "ATableauMatieresCursus.Elements", Xi->XiMatiereCursus},
       {"Enlever", "ATableauLibelles.Elements", Xi->XiLibelleMatiereCursus}});
  ASSERT_NE(dynamic_cast<TServiceCursus*>(ServiceC.get()), nullptr);
  EXPECT_EQ(korvo::ServiceCursus(*Xi).get(), ServiceC.get());
}

TEST_F(ServiceCursus, CreationEtModifications) {
  uint32_t a = 0;
  AppelEnTransaction(*Xi, [&] {
    ServiceC->Creer("Licence", "L1", a);
    ServiceC->ModifierLibelle(a, "Licence pro");
    ServiceC->ModifierCode(a, "LP");
  });
  EXPECT_EQ(LeCursus(a).Libelle, "Licence pro");
  EXPECT_EQ(LeCursus(a).Code, "LP");
  const uint32_t b = Cursus("Master", "M1");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->ModifierProprioTableau({a, b}, 0, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(LeCursus(a).Proprietaire, 0u);
  EXPECT_EQ(LeCursus(b).Proprietaire, 0u);
  const uint32_t inexistant = 9999;
  VerifierRefus(Xi->XiCursus, {{"libellé d'un cursus inexistant", [&] { ServiceC->ModifierLibelle(inexistant, "X"); },
                                "Exception: Article inexistant"},
                               {"code d'un cursus inexistant", [&] { ServiceC->ModifierCode(inexistant, "X"); },
                                "Exception: Article inexistant"},
                               {"propriétaire d'un cursus inexistant",
                                [&] { ServiceC->ModifierProprio(inexistant, 0); }, "Exception: Article inexistant"}});
  // The label and code pair is unique.
  EXPECT_EQ(Refus([&] { ServiceC->ModifierCode(b, "LP"); }), "");
  const auto avant = Articles(Xi->XiCursus);
  EXPECT_NE(Refus([&] { ServiceC->ModifierLibelle(b, "Licence pro"); }), "");
  EXPECT_EQ(Articles(Xi->XiCursus), avant);
  EXPECT_EQ(LeCursus(b).Libelle, "Master");
}

// A module joins a curriculum unless one of its labels' texts is already a label of the curriculum's own subjects
// or of its other modules'.
TEST_F(ServiceCursus, LibellesEnConflit) {
  const uint32_t a = Cursus("Licence"), b = Cursus("Master");
  Ligne(Maths, ApportCursus, a, Libelle("Options"));
  const uint32_t langues = Module("Langues");
  Ligne(Physique, ApportModule, langues, Libelle("Langues"));
  Inclure(b, langues);
  // A module whose subject Chimie bears a label row of that text.
  const auto module = [&](const std::string& ANom, const std::string& ATexte) {
    const uint32_t m = Module(ANom);
    Ligne(Chimie, ApportModule, m, ATexte.empty() ? 0 : Libelle(ATexte));
    return m;
  };
  const std::string conflit = "Le libellé existe déjà dans les cursus liés";
  const struct {
    const char* Cas;
    uint32_t Cursus, Module;
    std::string Refus;
  } cas[] = {
      {"libellé du cursus", a, module("X1", "Options"), conflit},
      {"libellé d'un module du cursus", b, module("X2", "Langues"), conflit},
      {"libellé libre", a, module("X3", "Sport"), ""},
      {"sans libellé", a, module("X4", ""), ""},
      {"libellé d'un autre cursus", a, module("X5", "Langues"), ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    uint32_t n = 7;
    EXPECT_EQ(TexteRefus(*Xi, [&] { ServiceC->AjouterModule(c.Cursus, c.Module, n); }), c.Refus);
    const TypeRelationCursusModule* relation = Xi->XiRelationCursusModule->Contenu(n);
    if (c.Refus.empty()) {
      ASSERT_NE(relation, nullptr);
      EXPECT_EQ(relation->NumeroCursus, c.Cursus);
      EXPECT_EQ(relation->NumeroModule, c.Module);
    } else {
      EXPECT_EQ(n, 0u);
    }
  }
  EXPECT_EQ(Modules(a), (V{cas[2].Module, cas[3].Module, cas[4].Module}));
  EXPECT_EQ(Modules(b), V{langues});
  // Over curricula: refused in a, taken in b.
  const uint32_t y = module("Y", "Options");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->AjouterModulesPourTableau({a, b}, {y}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Echecs, V{a});
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(Modules(b), (V{langues, y}));
  EXPECT_EQ(Modules(a).size(), 3u);
}

// A curriculum a resource follows or a course uses, and a module absent from the curriculum, are refused; the base
// stays as it was.
TEST_F(ServiceCursus, SuppressionsImpossibles) {
  const uint32_t suivi = Cursus("Suivi"), utilise = Cursus("Utilisé"), libre = Cursus("Libre");
  const uint32_t m = Module("Sciences");
  Inclure(utilise, m);
  Suivi(ClasseA, suivi);
  AppelEnTransaction(*Xi, [&] {
    const uint32_t cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
    Xi->XiRelationCoursCursus->CreerArticle(TypeRelationCoursCursus{0, cours, utilise, 0});
  });
  const uint64_t avant = EmpreintePlanning(*Xi);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"suivi par une ressource", [&] { ServiceC->Supprimer(suivi); }},
      {"utilisé par un cours", [&] { ServiceC->Supprimer(utilise); }},
      {"module absent du cursus", [&] { ServiceC->EnleverModule(libre, m); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Suppression impossible");
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->SupprimerTableau({suivi, utilise, libre}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, (V{suivi, utilise}));
  EXPECT_FALSE(Xi->XiCursus->ArticleExiste(libre));
  EXPECT_EQ(Modules(utilise), V{m});
  EXPECT_EQ(Refus([&] { ServiceC->EnleverModule(9999, m); }), "Exception: Article inexistant");
}

// A curriculum goes with its subject rows, its modules' relations and its family links; the modules stay, and so do
// the other curricula's relations to them.
TEST_F(ServiceCursus, SuppressionEnCascade) {
  const uint32_t a = Cursus("Licence"), b = Cursus("Master");
  const uint32_t m = Module("Sciences");
  Inclure(a, m);
  Inclure(b, m);
  const uint32_t options = Libelle("Options");
  const uint32_t mathsA = Ligne(Maths, ApportCursus, a, options);
  const uint32_t quotiteA = Quotite(mathsA, CM);
  const uint32_t quotiteB = Quotite(Ligne(Maths, ApportCursus, b), CM);
  // A choice left on a's quota by a follower of b goes with it; the choice of b's quota stays.
  const uint32_t suiviB = Suivi(ClasseA, b);
  const uint32_t choixA = Personnalisation(suiviB, quotiteA), choixB = Personnalisation(suiviB, quotiteB);
  Ranger(GF_Cursus, a);
  Ranger(GF_Cursus, b);
  const uint32_t inexistant = 9999;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->SupprimerTableau({a, inexistant}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Echecs, V{inexistant});
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_FALSE(Xi->XiCursus->ArticleExiste(a));
  EXPECT_TRUE(MatieresDe(ApportCursus, a).empty());
  EXPECT_FALSE(Xi->XiMatiereCursus->ArticleExiste(mathsA));
  EXPECT_FALSE(Xi->XiApportCursus->ArticleExiste(quotiteA));
  EXPECT_FALSE(Xi->XiPersonnalisationCursus->ArticleExiste(choixA));
  EXPECT_FALSE(Xi->XiLibelleMatiereCursus->ArticleExiste(options));
  EXPECT_TRUE(Familles(GF_Cursus, a).empty());
  EXPECT_TRUE(Xi->XiRelationCursusModule->ListeModulesDeCursus(a).empty());
  EXPECT_TRUE(Xi->XiModule->ArticleExiste(m));
  EXPECT_EQ(Modules(b), V{m});
  EXPECT_EQ(MatieresDe(ApportCursus, b), V{Maths});
  EXPECT_TRUE(Xi->XiApportCursus->ArticleExiste(quotiteB));
  EXPECT_TRUE(Xi->XiPersonnalisationCursus->ArticleExiste(choixB));
  EXPECT_EQ(Familles(GF_Cursus, b), V{SousFamille});
}

// Removing a module from a curriculum removes the choices its resources made among the module's contributions; the
// choices made in another curriculum that includes the module, and those among the curriculum's own subjects, stay.
TEST_F(ServiceCursus, EnleverUnModule) {
  const uint32_t a = Cursus("Licence"), b = Cursus("Master");
  const uint32_t m = Module("Sciences"), n = Module("Lettres");
  Inclure(a, m);
  Inclure(a, n);
  Inclure(b, m);
  const uint32_t physiqueCM = Quotite(Ligne(Physique, ApportModule, m), CM);
  const uint32_t mathsCM = Quotite(Ligne(Maths, ApportCursus, a), CM);
  const uint32_t suiviA = Suivi(ClasseA, a), suiviB = Suivi(ClasseA, b);
  const uint32_t pa = Personnalisation(suiviA, physiqueCM), pb = Personnalisation(suiviB, physiqueCM);
  const uint32_t pm = Personnalisation(suiviA, mathsCM);
  AppelEnTransaction(*Xi, [&] { ServiceC->EnleverModule(a, m); });
  EXPECT_EQ(Modules(a), V{n});
  EXPECT_EQ(Modules(b), V{m});
  EXPECT_FALSE(Xi->XiPersonnalisationCursus->ArticleExiste(pa));
  EXPECT_TRUE(Xi->XiPersonnalisationCursus->ArticleExiste(pb));
  EXPECT_TRUE(Xi->XiPersonnalisationCursus->ArticleExiste(pm));
  // No module: nothing, no result; twice the same module: the second is listed.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->EnleverTableauModules(a, {}, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(Modules(a), V{n});
  AppelEnTransaction(*Xi, [&] { r = ServiceC->EnleverTableauModules(b, {m, m}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, V{m});
  EXPECT_TRUE(Modules(b).empty());
  EXPECT_FALSE(Xi->XiPersonnalisationCursus->ArticleExiste(pb));
}

// A copy keeps the code and takes a free copy label among the curricula of that code, the modules, the subject rows
// (nature, credits, quotas; each choice label copied once for the rows sharing it) and the families of its source.
TEST_F(ServiceCursus, Copies) {
  const uint32_t a = Cursus("Licence", "L1");
  const uint32_t m = Module("Sciences");
  Inclure(a, m);
  Quotite(Ligne(Maths, ApportCursus, a), CM, 90);
  uint32_t options = 0;
  AppelEnTransaction(*Xi, [&] {
    options = Xi->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, "Options", 4});
  });
  Quotite(Ligne(Physique, ApportCursus, a, options), CM, 30);
  Ligne(Chimie, ApportCursus, a, options);
  Ranger(GF_Cursus, a);
  const auto source = Description(ApportCursus, a);
  ASSERT_EQ(source.size(), 3u);
  EXPECT_EQ(source[2].RangLibelle, 1u);
  EXPECT_EQ(source[2].Libelle, "Options");
  const size_t libellesAvant = Articles(Xi->XiLibelleMatiereCursus).size();
  // Another code's curriculum of the copy's label does not count.
  Cursus("Licence - Copie", "L2");
  V copies;
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->DupliquerTableau({a}, copies, OOT_AnnulerSiErreur); });
  EXPECT_EQ(r, nullptr);
  ASSERT_EQ(copies.size(), 1u);
  uint32_t seconde = 0;
  AppelEnTransaction(*Xi, [&] { ServiceC->Dupliquer(a, seconde); });
  for (const auto& [copie, libelle] : {std::pair{copies[0], "Licence - Copie"}, {seconde, "Licence - Copie  (2)"}}) {
    SCOPED_TRACE(libelle);
    EXPECT_EQ(LeCursus(copie).Libelle, libelle);
    EXPECT_EQ(LeCursus(copie).Code, "L1");
    EXPECT_EQ(Modules(copie), V{m});
    EXPECT_EQ(Description(ApportCursus, copie), source);
    const V libelles = LibellesDe(ApportCursus, copie);
    ASSERT_EQ(libelles.size(), 1u);
    EXPECT_NE(libelles[0], options);
    EXPECT_EQ(Familles(GF_Cursus, copie), V{SousFamille});
  }
  EXPECT_EQ(Articles(Xi->XiLibelleMatiereCursus).size(), libellesAvant + 2);
  EXPECT_EQ(Description(ApportCursus, a), source);
  EXPECT_EQ(LeCursus(a).Libelle, "Licence");
  // One missing among two: the one copy answered.
  const uint32_t inexistant = 9999;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->DupliquerTableau({inexistant, a}, copies, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{inexistant});
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(LeCursus(copies[0]).Libelle, "Licence - Copie  (3)");
}

// A copy that fails part way (the curriculum, its modules and a first subject row written, then a choice label of
// empty text that cannot be created again) leaves nothing of it: the base as it was, each curriculum listed.
TEST_F(ServiceCursus, UneCopieEnEchecNeLaisseRien) {
  const uint32_t a = Cursus("Licence", "L1"), b = Cursus("Master");
  Inclure(a, Module("Sciences"));
  Ranger(GF_Cursus, a);
  Quotite(Ligne(Maths, ApportCursus, a), CM);
  Ligne(Physique, ApportCursus, a, Libelle(""));
  Ligne(Chimie, ApportCursus, b, Libelle(""));
  const uint64_t avant = EmpreintePlanning(*Xi);
  V copies{7};
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->DupliquerTableau({a, b}, copies, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, (V{a, b}));
  EXPECT_TRUE(copies.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  uint32_t n = 7;
  EXPECT_EQ(Refus([&] { ServiceC->Dupliquer(a, n); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
}

// The rows given and those of the labels given are deleted once whatever the number of curricula; then the modules
// given leave each curriculum, a curriculum without one of them listed.
TEST_F(ServiceCursus, EnleverMatieresEtModules) {
  const uint32_t a = Cursus("Licence"), b = Cursus("Master"), c = Cursus("Doctorat");
  const uint32_t m = Module("Sciences"), n = Module("Lettres");
  Inclure(a, m);
  Inclure(a, n);
  Inclure(b, m);
  const uint32_t options = Libelle("Options");
  const uint32_t physiqueA = Ligne(Physique, ApportCursus, a);
  const uint32_t quotite = Quotite(physiqueA, CM);
  const uint32_t choix = Personnalisation(Suivi(ClasseA, a), quotite);
  Ligne(Maths, ApportCursus, a, options);
  Ligne(Chimie, ApportCursus, b, options);
  const uint32_t chimieA = Ligne(Chimie, ApportCursus, a);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = ServiceC->Enlever({a, b}, {m}, {physiqueA}, {options}, OOT_ContinuerSiErreur); });
  // Each row asked once (a row asked again would be missing and b listed): nothing to report.
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(MatieresDe(ApportCursus, a), V{Chimie});
  EXPECT_TRUE(Xi->XiMatiereCursus->ArticleExiste(chimieA));
  EXPECT_TRUE(MatieresDe(ApportCursus, b).empty());
  EXPECT_EQ(Modules(a), V{n});
  EXPECT_TRUE(Modules(b).empty());
  // The label went with its last row, the quota and the choice with theirs.
  EXPECT_FALSE(Xi->XiLibelleMatiereCursus->ArticleExiste(options));
  EXPECT_FALSE(Xi->XiApportCursus->ArticleExiste(quotite));
  EXPECT_FALSE(Xi->XiPersonnalisationCursus->ArticleExiste(choix));
  // A curriculum without the module is listed; the one with it is served.
  AppelEnTransaction(*Xi, [&] { r = ServiceC->Enlever({c, a}, {n}, {}, {}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Echecs, V{c});
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_TRUE(Modules(a).empty());
}

// From the network, a consultation user is refused every change before anything is written; ModifierProprio needs
// the right to modify subjects; a user with every right is served.
TEST_F(ServiceCursus, Droits) {
  const uint32_t a = Cursus("Licence", "L1");
  const uint32_t m = Module("Sciences"), n = Module("Lettres");
  Inclure(a, m);
  const uint32_t ligne = Ligne(Maths, ApportCursus, a);
  const uint64_t avant = EmpreintePlanning(*Xi);
  Connecter(Consultation);
  uint32_t numero = 0;
  V copies;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceCursus>()->Creer("Master", "M1", numero); }},
      {"module ajouté", [&] { Distant<IServiceCursus>()->AjouterModule(a, n, numero); }},
      {"copie", [&] { Distant<IServiceCursus>()->Dupliquer(a, numero); }},
      {"libellé", [&] { Distant<IServiceCursus>()->ModifierLibelle(a, "X"); }},
      {"code", [&] { Distant<IServiceCursus>()->ModifierCode(a, "X"); }},
      {"propriétaire", [&] { Distant<IServiceCursus>()->ModifierProprio(a, 0); }},
      {"suppression", [&] { Distant<IServiceCursus>()->Supprimer(a); }},
      {"module enlevé", [&] { Distant<IServiceCursus>()->EnleverModule(a, m); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  const struct {
    const char* Cas;
    std::function<TRef<IResultat>()> Lot;
    V Numeros;
  } lots[] = {
      {"modules ajoutés", [&] { return Distant<IServiceCursus>()->AjouterModules(a, {n}, OOT_ContinuerSiErreur); },
       V{n}},
      {"modules ajoutés aux cursus",
       [&] { return Distant<IServiceCursus>()->AjouterModulesPourTableau({a}, {n}, OOT_ContinuerSiErreur); }, V{a}},
      {"copies", [&] { return Distant<IServiceCursus>()->DupliquerTableau({a}, copies, OOT_ContinuerSiErreur); }, V{a}},
      {"propriétaires",
       [&] { return Distant<IServiceCursus>()->ModifierProprioTableau({a}, 0, OOT_ContinuerSiErreur); }, V{a}},
      {"suppressions", [&] { return Distant<IServiceCursus>()->SupprimerTableau({a}, OOT_ContinuerSiErreur); }, V{a}},
      {"modules enlevés",
       [&] { return Distant<IServiceCursus>()->EnleverTableauModules(a, {m}, OOT_ContinuerSiErreur); }, V{m}},
      {"matières et modules enlevés",
       [&] { return Distant<IServiceCursus>()->Enlever({a}, {m}, {ligne}, {}, OOT_ContinuerSiErreur); }, V{a}},
  };
  for (const auto& l : lots) {
    SCOPED_TRACE(l.Cas);
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = l.Lot(); });
    VerifierTousRefuses(r, l.Numeros);
  }
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_TRUE(Xi->XiMatiereCursus->ArticleExiste(ligne));

  // Every right but that of modifying subjects: the owner refused, the label changed.
  TypeEnsembleDroits droits = TousLesDroits();
  droits.Retirer(8);
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits))));
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceCursus>()->ModifierProprio(a, 0); }), "Droits insuffisants");
  EXPECT_EQ(TexteRefus(*Xi, [&] { Distant<IServiceCursus>()->ModifierLibelle(a, "Licence 1"); }), "");
  EXPECT_EQ(LeCursus(a).Libelle, "Licence 1");

  Connecter(Modification);
  uint32_t relation = 0;
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceCursus>()->Creer("Master", "M1", numero);
    Distant<IServiceCursus>()->AjouterModule(numero, n, relation);
  });
  EXPECT_EQ(LeCursus(numero).Code, "M1");
  EXPECT_EQ(Modules(numero), V{n});
}

}  // namespace
}  // namespace korvo::tests
